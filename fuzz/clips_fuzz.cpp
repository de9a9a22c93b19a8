// Parses arbitrary text as a clip file, as a damaged content/data/clips file would be, and plays
// what was accepted: every clip must sample to finite poses at any time.
#include "engine/animation/ClipLibrary.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetPrintToStderr(false);
        return true;
    }();
    (void)quiet;
    engine::ClipFile file =
        engine::ClipLibrary::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (const engine::ClipPtr& clip : file.clips) {
        if (!(clip->length > 0.f)) std::abort();
        for (float t : {-1.f, 0.f, clip->length * 0.37f, clip->length, clip->length * 3.5f}) {
            float w = clip->WrapTime(t);
            if (!std::isfinite(w) || w < 0.f || w > clip->length) std::abort();
            for (const engine::BoneCurve& c : clip->curves) {
                engine::Quaternion q = c.SampleRotation(w);
                engine::Vector3 p = c.SamplePosition(w);
                if (!std::isfinite(q.x + q.y + q.z + q.w) || !std::isfinite(p.x + p.y + p.z)) std::abort();
            }
        }
    }
    return 0;
}
