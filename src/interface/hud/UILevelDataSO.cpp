/*
 * Turns the current frame into a texture and a Base64 PNG string, and turns such a string back
 * into a texture. Saving and loading both go through SetPicture, which renews `texture` whenever
 * the owned snapshot is replaced.
 */
#include "interface/hud/UILevelDataSO.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Encoding.h"

void UILevelDataSO::SetPicture(Bitmap picture) {
    snapshot.Reset(Assets::Make<Texture>(std::move(picture)));
    texture = snapshot.Get();
}

void UILevelDataSO::SaveImage() {
    Graphics* graphics = Graphics::Current();
    if (!graphics) return;
    graphics->DrawFrame();
    SetPicture(graphics->ReadPixels());
    byteString = Encoding::ToBase64(texture->Pixels().EncodePng());
}

void UILevelDataSO::LoadImage() {
    if (byteString.size() < 2) return;
    const std::optional<std::string> file = Encoding::FromBase64(byteString);
    if (std::optional<Bitmap> picture = file ? Bitmap::Decode(*file) : std::nullopt) SetPicture(std::move(*picture));
}

Bitmap UILevelDataSO::Crop(const Bitmap& tex, int x, int y, int cropSize) {
    const int half = cropSize / 2;
    Log::Info("{} {} {} {} {}", x, y, x - half, y - half, cropSize);
    if (cropSize > tex.width || cropSize > tex.height) {
        Log::Info("unable to return image");
        return {cropSize, cropSize, Color::Black};
    }

    // With a width of 100 and a cropSize of 40, x = 10 gives -10, moved to 0, and x = 95 gives 75,
    // moved to 60. The size check above keeps the upper bounds from going negative.
    Bitmap block = tex.Crop(Math::Clamp(x - half, 0, tex.width - cropSize),
                            Math::Clamp(y - half, 0, tex.height - cropSize), cropSize, cropSize);
    Log::Info("{}", block.pixels.size());
    for (Pixel& pixel : block.pixels) pixel.a = 255;
    return block;
}
