// Decodes arbitrary text onto every save record, as a damaged prefs.db or cloud copy would. What
// a decode keeps must be a valid record: its text decodes again without a single issue (every
// value in its range) and encodes to the same text.
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "engine/core/Log.h"
#include "framework/data/Encoder.h"
#include "framework/data/MissionData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
template <class Record> void decodeOnto(const Velkor::Data::Encoder& encoder, const std::string& text) {
    Record record;
    const auto result = encoder.Decode(text, record);
    if (result.ok ? (!result.issues.empty() || !result.applied) : result.reason.empty()) {
        std::fprintf(stderr, "%s: inconsistent result (%s)\n", Record::StaticTypeName(),
                     result.reason.c_str());
        std::abort();
    }
    const std::string kept = encoder.Encode(record);
    Record again;
    const auto second = encoder.Decode(kept, again);
    if (!second.ok || encoder.Encode(again) != kept) {
        std::fprintf(stderr, "%s: the kept record does not read back: %s\n%s\n", Record::StaticTypeName(),
                     second.reason.c_str(), kept.c_str());
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Velkor::Data::Encoder encoder = [] {
        engine::Log::SetPrintToStderr(false);
        return Velkor::Data::Encoder::Json();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    decodeOnto<Velkor::Data::LumboData>(encoder, text);
    decodeOnto<Velkor::Data::FishTankData>(encoder, text);
    decodeOnto<Velkor::Data::InventoryData>(encoder, text);
    decodeOnto<Velkor::Data::CurrencyData>(encoder, text);
    decodeOnto<Velkor::Data::MissionData>(encoder, text);
    decodeOnto<Velkor::Data::UserData>(encoder, text);
    decodeOnto<Velkor::Data::EndYearPassData>(encoder, text);
    decodeOnto<Velkor::Data::OtherData>(encoder, text);
    return 0;
}
