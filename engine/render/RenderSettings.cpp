/*
 * Works out the sky's zenith and horizon colours from the current settings on each call, taking
 * them from the left pixel of a picture's top and bottom rows.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Image.h"

namespace engine {

namespace {

SkyLook pictureSky(const std::string& name) {
    const Image* img = name.empty() ? nullptr : TextureLibrary::Find(name);
    if (!img || img->empty()) return {RenderSettings::skyboxColor, RenderSettings::skyboxColor};
    return {ToColor(img->At(0, 0)), ToColor(img->At(0, img->height - 1))};
}

} // namespace

SkyLook CurrentSky() {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky) return {RenderSettings::skyboxColor, RenderSettings::skyboxColor};
    // "_Tex" wins over the blend pair. In a blend, a slot without a usable picture adds
    // skyboxColor to the mix.
    if (sky->HasTexture("_Tex") || !(sky->HasTexture("_Sky1") || sky->HasTexture("_Sky2")))
        return pictureSky(sky->GetTexture("_Tex"));
    const SkyLook a = pictureSky(sky->GetTexture("_Sky1"));
    const SkyLook b = pictureSky(sky->GetTexture("_Sky2"));
    const float t = Mathf::Clamp01(sky->GetFloat("_Interpolation"));
    return {Color::Lerp(a.top, b.top, t), Color::Lerp(a.horizon, b.horizon, t)};
}

} // namespace engine
