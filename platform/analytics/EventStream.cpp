#include "platform/analytics/EventStream.h"

#include <chrono>
#include <exception>

namespace platform::analytics {

namespace {
constexpr std::size_t cMaxCompletions = 4096;
constexpr std::size_t cLinesPerFlush = 256;
constexpr auto cNap = std::chrono::milliseconds(2);
}  // namespace

EventStream::EventStream() : _worker([this] { Run(); }) {}

EventStream::~EventStream() {
  {
    std::lock_guard guard(_queueLock);
    _stop = true;
  }
  _wake.notify_all();
  if (_worker.joinable()) _worker.join();
}

void EventStream::Open(const std::filesystem::path& outbox) {
  Drain();
  std::lock_guard guard(_fileLock);
  _out.close();
  _outbox = outbox;
  if (_outbox.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(_outbox.parent_path(), ec);
  _out.open(_outbox, std::ios::app);
}

void EventStream::PutRecord(std::string eventName, std::function<std::string()> makeRecord) {
  bool asleep = false;
  {
    std::lock_guard guard(_queueLock);
    _queue.push_back(Item{std::move(eventName), std::move(makeRecord)});
    asleep = _asleep;
    _spent.swap(_letGo);
  }
  // A busy thread finds the record on its next round; waking costs a system call.
  if (asleep) _wake.notify_one();
  LetGo();
}

void EventStream::LetGo() {
  // The makers, and their holds on the maps, were made on this thread: freed here, their
  // memory goes back where it came from without taking the allocator's shared lock.
  _letGo.clear();
}

void EventStream::Drain() {
  {
    std::unique_lock guard(_queueLock);
    // A napping thread is not waited for.
    _wake.notify_one();
    _idle.wait(guard, [this] { return _queue.empty() && !_busy; });
    _spent.swap(_letGo);
  }
  LetGo();
}

void EventStream::Run() {
  std::unique_lock guard(_queueLock);
  std::vector<Item> batch;
  bool wrote = false;
  while (true) {
    const auto ready = [this] { return _stop || !_queue.empty(); };
    // After writing, a short nap before sleeping: records put meanwhile wait for it
    // instead of each put waking the thread, which costs the game's thread a system call.
    if (wrote) _wake.wait_for(guard, cNap, ready);
    if (!ready()) {
      _asleep = true;
      _wake.wait(guard, ready);
      _asleep = false;
    }
    if (_queue.empty() && _stop) break;
    wrote = true;
    // Take everything queued so far and write it without holding the queue; the lists
    // trade places, so their storage is reused.
    batch.swap(_queue);
    _busy = true;
    guard.unlock();
    // One flush per handful of lines instead of per line; each completion is told only
    // after its line is flushed, so an Ok still means the line is in the file.
    std::vector<Completion> written;
    written.reserve(std::min(batch.size(), cLinesPerFlush));
    const auto flushWritten = [&] {
      std::lock_guard file(_fileLock);
      if (_out.is_open()) _out.flush();
      const bool ok = _out.is_open() && static_cast<bool>(_out);
      for (auto& done : written) {
        done.Ok = done.Ok && ok;
        done.SequenceNumber = done.Ok ? ++_sequence : 0;
        if (_completions.size() < cMaxCompletions) _completions.push_back(std::move(done));
      }
      written.clear();
    };
    for (auto& item : batch) {
      Completion done{std::move(item.eventName), false, 0};
      std::string line;
      try {
        line = item.make();
      } catch (const std::exception&) {
        line.clear();
      }
      {
        std::lock_guard file(_fileLock);
        if (!line.empty() && _out.is_open()) {
          _out << line << '\n';
          done.Ok = static_cast<bool>(_out);
        }
      }
      written.push_back(std::move(done));
      if (written.size() >= cLinesPerFlush) flushWritten();
    }
    flushWritten();
    guard.lock();
    // Written: handed back to the putting thread to let go.
    if (_spent.empty()) {
      _spent.swap(batch);
    } else {
      for (auto& item : batch) _spent.push_back(std::move(item));
      batch.clear();
    }
    _busy = false;
    if (_queue.empty()) _idle.notify_all();
  }
  _busy = false;
  _idle.notify_all();
}

std::vector<std::string> EventStream::ReadOutbox() {
  std::vector<std::string> lines;
  if (_outbox.empty()) return lines;
  // Lines the stream's thread wrote and has not flushed yet are part of the outbox too.
  if (_out.is_open()) _out.flush();
  std::ifstream in(_outbox);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void EventStream::WriteOutbox(const std::vector<std::string>& lines) {
  _out.close();
  // Written beside and renamed, so a crash leaves the old outbox or the new one, whole.
  const std::filesystem::path tmp = _outbox.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    for (const auto& line : lines) out << line << '\n';
  }
  std::error_code ec;
  std::filesystem::rename(tmp, _outbox, ec);
  _out.open(_outbox, std::ios::app);
}

std::size_t EventStream::Flush(const Sender& send, std::size_t batch) {
  if (!send || batch == 0) return 0;
  std::lock_guard guard(_fileLock);
  std::vector<std::string> lines = ReadOutbox();
  std::size_t sent = 0;
  while (sent < lines.size()) {
    const std::size_t n = std::min(batch, lines.size() - sent);
    std::vector<std::string> part(lines.begin() + static_cast<std::ptrdiff_t>(sent),
                                  lines.begin() + static_cast<std::ptrdiff_t>(sent + n));
    if (!send(part)) break;
    sent += n;
  }
  if (sent > 0) WriteOutbox(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(sent), lines.end()));
  return sent;
}

std::vector<EventStream::Completion> EventStream::TakeCompletions() {
  std::lock_guard guard(_fileLock);
  std::vector<Completion> out;
  out.swap(_completions);
  return out;
}

std::size_t EventStream::PendingLines() {
  std::lock_guard guard(_fileLock);
  return ReadOutbox().size();
}

}  // namespace platform::analytics
