#include "Scripts/Data/CloudSnapshot.h"

#include "engine/core/Clock.h"
#include "engine/platform/CloudSave.h"

#include <vector>

namespace CloudSnapshot {

using namespace engine;

void Read(const std::string& key, std::function<void(ReadResult, const std::string&)> done) {
    auto* cloud = CloudSave::Main();
    if (!cloud) {
        done(ReadResult::Failed, "");
        return;
    }
    cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [done](SnapshotStatus status, SnapshotMetadata meta) {
                    auto* cloud = CloudSave::Main();
                    if (status != SnapshotStatus::Success || !cloud) {
                        done(ReadResult::Failed, "");
                        return;
                    }
                    cloud->ReadBinaryData(meta, [done](SnapshotStatus s, std::vector<uint8_t> bytes) {
                        if (s != SnapshotStatus::Success)
                            done(ReadResult::Failed, "");
                        else if (bytes.empty())
                            done(ReadResult::Empty, "");
                        else
                            done(ReadResult::Contents, std::string(bytes.begin(), bytes.end()));
                    });
                });
}

void Write(const std::string& key, std::function<std::string()> text, std::function<void(bool)> done) {
    auto* cloud = CloudSave::Main();
    if (!cloud) {
        done(false);
        return;
    }
    cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [text, done](SnapshotStatus status, SnapshotMetadata meta) {
                    auto* cloud = CloudSave::Main();
                    if (status != SnapshotStatus::Success || !cloud) {
                        done(false);
                        return;
                    }
                    std::string t = text();
                    SnapshotMetadataUpdate update;
                    update.description = "Save " + Clock::NowLocalText();
                    cloud->CommitUpdate(
                        meta, update, std::vector<uint8_t>(t.begin(), t.end()),
                        [done](SnapshotStatus s, SnapshotMetadata) { done(s == SnapshotStatus::Success); });
                });
}

} // namespace CloudSnapshot
