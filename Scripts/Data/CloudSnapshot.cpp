/*
 * Turns the cloud save's chained callbacks into plain requests: Read opens a snapshot and then
 * fetches its bytes, Write opens it and then commits new ones. Each stage is started inside
 * guarded, and the failed lambda turns a missing service, a refused open or a thrown exception
 * into an ordinary answer. Nothing is kept between calls, so the callbacks carry copies of all
 * they need.
 */
#include "Scripts/Data/CloudSnapshot.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudSave.h"

#include <exception>
#include <memory>
#include <vector>

namespace CloudSnapshot {

using namespace engine;

namespace {
// Runs `step`; an exception in it answers through `fail` instead of leaving the caller waiting.
template <class Step, class Fail> void guarded(const std::string& key, Step&& step, Fail&& fail) {
    // Covers only what is thrown while step itself runs. A callback that runs after step has
    // returned is outside this try, which is why the open callbacks guard their own work again.
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error("The cloud snapshot '" + key + "' failed: " + e.what());
        fail();
    }
}
} // namespace

void Read(const std::string& key, std::function<void(ReadResult, const std::string&, double)> done) {
    auto failed = [done] { done(ReadResult::Failed, "", 0); };
    auto* cloud = CloudSave::Main();
    // Without a cloud service the answer comes inside this call, before Read returns.
    if (!cloud) {
        failed();
        return;
    }
    // The outer lambda runs at once and may capture by reference; the open callback can outlive
    // this call, so it captures by value.
    guarded(
        key,
        [&] {
            cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                        [key, done, failed](SnapshotStatus status, SnapshotMetadata meta) {
                            // Looked up again because this may run on a later frame, when the
                            // service found above need not still exist.
                            auto* cloud = CloudSave::Main();
                            if (status != SnapshotStatus::Success || !cloud) {
                                failed();
                                return;
                            }
                            // The play time comes with the opened snapshot, so an Empty answer
                            // carries it too; a Failed one gives 0.
                            const double playTime = meta.playedTimeSeconds;
                            guarded(
                                key,
                                [&] {
                                    cloud->ReadBinaryData(
                                        meta, [done, playTime](SnapshotStatus s, std::vector<uint8_t> bytes) {
                                            // A good read with no bytes is Empty, not Failed, so
                                            // the caller can tell a blank snapshot from one that
                                            // could not be read.
                                            if (s != SnapshotStatus::Success)
                                                done(ReadResult::Failed, "", 0);
                                            else if (bytes.empty())
                                                done(ReadResult::Empty, "", playTime);
                                            else
                                                done(ReadResult::Contents,
                                                     std::string(bytes.begin(), bytes.end()), playTime);
                                        });
                                },
                                failed);
                        });
        },
        failed);
}

void Write(const std::string& key, std::function<std::string()> text, std::function<double()> playTime,
           std::function<void(bool)> done) {
    auto failed = [done] { done(false); };
    auto* cloud = CloudSave::Main();
    if (!cloud) {
        failed();
        return;
    }
    guarded(
        key,
        [&] {
            cloud->Open(key, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                        [key, text, playTime, done, failed](SnapshotStatus status, SnapshotMetadata meta) {
                            auto* cloud = CloudSave::Main();
                            if (status != SnapshotStatus::Success || !cloud) {
                                failed();
                                return;
                            }
                            guarded(
                                key,
                                [&] {
                                    // Called only after the open succeeded, so whatever text and
                                    // playTime refer to must still exist by then. If either
                                    // throws, nothing is committed and the answer is false.
                                    std::string t = text();
                                    SnapshotMetadataUpdate update;
                                    update.description = "Save " + Clock::NowLocalText();
                                    // playTime may be an empty function; text may not, since
                                    // calling an empty std::function throws.
                                    if (playTime) update.playedTimeSeconds = playTime();
                                    cloud->CommitUpdate(meta, update,
                                                        std::vector<uint8_t>(t.begin(), t.end()),
                                                        [done](SnapshotStatus s, SnapshotMetadata) {
                                                            done(s == SnapshotStatus::Success);
                                                        });
                                },
                                failed);
                        });
        },
        failed);
}

} // namespace CloudSnapshot
