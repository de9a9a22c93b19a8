// Decodes arbitrary text onto every save record, as a damaged prefs.db or cloud copy would.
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
#include <string>

namespace {
template <class Record> void decodeOnto(const Velkor::Data::Encoder& encoder, const std::string& text) {
    Record record;
    encoder.Decode(text, record);
    // Whatever was kept must still encode.
    (void)encoder.Encode(record);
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
