#pragma once

namespace Quenzo {

// Where a grant's save commit goes: the progression service rebuilds the save records and
// writes them, balances and goods together, in one atomic write of the store.
class GrantCommit {
 public:
  virtual ~GrantCommit() = default;
  // False when nothing could be written (no save yet, or the write failed).
  virtual bool CommitToDisk() = 0;
};

// Every grant ends with `Request`. Inside a batch (one purchase that grants a pack of items,
// one pack that grants several cards) the commits wait for the outermost batch to end, so a
// kill can never leave half a purchase on the disk.
class GrantCommits {
 public:
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
  // Like a batch whose end writes nothing: for what the boot redoes at every start (the
  // cards a quest position unlocks), which the first commit of play then writes. The boot
  // never writes the save before it has finished.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };
  // Commits now, or when the outermost batch ends. False when that commit failed or had no
  // commit point to go to (it is then logged).
  static bool Request();
  static bool InBatch() { return _depth > 0; }
  // Commits that reached `GrantCommit` since the start (tests, benchmarks).
  static int Count() { return _count; }
  // Whether the last commit that ran reached the disk.
  static bool LastSucceeded() { return _lastSucceeded; }

 private:
  static bool CommitNow();
  inline static int _depth = 0;
  inline static bool _pending = false;
  inline static int _count = 0;
  inline static bool _lastSucceeded = false;
};

}  // namespace Quenzo
