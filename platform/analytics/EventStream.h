#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::analytics {

// A local stand-in of a record stream client. A put returns at once: the record is made
// and written on the stream's own thread, one JSON line each, to an outbox file in the
// data folder (kept across runs), and the lines go to the service in order when the game
// flushes them while online. Completions come back on the game's thread through
// `TakeCompletions`.
class EventStream {
 public:
  struct Completion {
    std::string EventName;
    bool Ok = false;
    long long SequenceNumber = 0;  // the record's place in the outbox
  };
  // Sends lines (each one record) to the service; true when it took them all.
  using Sender = std::function<bool(const std::vector<std::string>& lines)>;

  EventStream();
  ~EventStream();
  EventStream(const EventStream&) = delete;
  EventStream& operator=(const EventStream&) = delete;

  // The outbox file; with none, records are only counted (and lost).
  void Open(const std::filesystem::path& outbox);
  const std::filesystem::path& Outbox() const { return _outbox; }
  // Records are put from one thread (the game's). `makeRecord` runs on the stream's thread
  // and returns the record's text (one line); it is destroyed on the putting thread, at a
  // later put or drain.
  // Makers run one at a time, in the order they were put. A record put while the thread
  // is busy, or just after it wrote, is written within a few milliseconds.
  void PutRecord(std::string eventName, std::function<std::string()> makeRecord);
  // Waits until every record put so far is in the outbox (from the putting thread).
  void Drain();
  // Hands the outbox to `send` in batches of at most `batch` lines, oldest first; each
  // batch taken is removed from the outbox. Stops at the first refused batch (it stays).
  // The number of lines sent.
  std::size_t Flush(const Sender& send, std::size_t batch = 100);
  std::vector<Completion> TakeCompletions();
  // Lines in the outbox waiting to be sent.
  std::size_t PendingLines();

 private:
  struct Item {
    std::string eventName;
    std::function<std::string()> make;
  };
  void Run();
  void LetGo();
  std::vector<std::string> ReadOutbox();
  void WriteOutbox(const std::vector<std::string>& lines);

  std::mutex _queueLock;
  std::condition_variable _wake, _idle;
  std::vector<Item> _queue;
  std::vector<Item> _spent;  // written, waiting for the putting thread to let them go
  std::vector<Item> _letGo;  // the putting thread's, outside the lock
  bool _busy = false;
  bool _asleep = false;  // the thread waits for a record
  bool _stop = false;

  std::mutex _fileLock;  // the outbox file and the completions
  std::filesystem::path _outbox;
  std::ofstream _out;
  long long _sequence = 0;
  std::vector<Completion> _completions;

  std::thread _worker;
};

}  // namespace platform::analytics
