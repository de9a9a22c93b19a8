#pragma once
// The two snapshot round trips the game makes with the cloud save: read a record's snapshot,
// and write a record's text with the "Save <date>" description and its play time. Answers come
// on a later frame; every failure on the way (a refused open, a read error, an exception in the
// service) answers Failed, so a caller waiting on the answer never waits for good.
#include <functional>
#include <string>

namespace CloudSnapshot {

enum class ReadResult { Failed, Empty, Contents };

// Opens (longest play time wins a conflict) and reads the snapshot named `key`; `playTime` is
// the seconds of play stored with it.
void Read(const std::string& key,
          std::function<void(ReadResult, const std::string& text, double playTime)> done);
// Opens the snapshot named `key` and commits `text()` as UTF-8 bytes with `playTime()` seconds
// of play, both taken when the commit is made.
void Write(const std::string& key, std::function<std::string()> text, std::function<double()> playTime,
           std::function<void(bool ok)> done);

} // namespace CloudSnapshot
