/*
 * Supplies the JSON hooks, which forward to the record's own EncodeJson and DecodeJson and hold no
 * state.
 */
#include "framework/data/Encoder.h"

#include "framework/data/BaseData.h"

namespace Velkor::Data {

Encoder Encoder::Json() {
    Encoder encoder;
    encoder.Encode = [](const BaseData& data) { return data.EncodeJson(); };
    encoder.Decode = [](const std::string& text, BaseData& data) { return data.DecodeJson(text); };
    return encoder;
}

} // namespace Velkor::Data
