#pragma once
// The two snapshot round trips the game makes with the cloud save: read a record's snapshot,
// and write a record's text with the "Save <date>" description. Answers come on a later frame.
#include <functional>
#include <string>

namespace CloudSnapshot {

enum class ReadResult { Failed, Empty, Contents };

// Opens (longest play time wins a conflict) and reads the snapshot named `key`.
void Read(const std::string& key, std::function<void(ReadResult, const std::string& text)> done);
// Opens the snapshot named `key` and commits `text()` as UTF-8 bytes, taken when the commit is made.
void Write(const std::string& key, std::function<std::string()> text, std::function<void(bool ok)> done);

} // namespace CloudSnapshot
