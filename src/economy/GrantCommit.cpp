/*
 * Counts open batches and holds in one shared depth, so a requested commit runs at once at depth 0
 * and otherwise waits for the outermost batch.
 */
#include "economy/GrantCommit.h"

#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

GrantCommits::Batch::Batch() { ++_depth; }

GrantCommits::Batch::~Batch() {
  if (--_depth > 0 || !_pending) return;
  _pending = false;
  CommitNow();
}

GrantCommits::Hold::Hold() { ++_depth; }

GrantCommits::Hold::~Hold() {
  --_depth;
  // A hold inside a batch leaves the pending mark, so the outer batch still commits.
  if (_depth == 0) _pending = false;
}

bool GrantCommits::Request() {
  if (_depth > 0) {
    _pending = true;
    return true;
  }
  return CommitNow();
}

bool GrantCommits::CommitNow() {
  auto* commit = Service<GrantCommit>::Get();
  if (!commit) {
    engine::Log::Error("[GrantCommits] No save commit point; the grant is kept in memory only");
    _lastSucceeded = false;
    return false;
  }
  ++_count;
  _lastSucceeded = commit->CommitToDisk();
  return _lastSucceeded;
}

}  // namespace Quenzo
