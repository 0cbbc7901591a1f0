#pragma once

#include "engine/render/Texture.h"

namespace Quorvane::Internal {
class LevelInterface;
}

/// A level with a snapshot of it, for preparing level pictures.
class UILevelDataSO : public Asset {
public:
    std::string Name;
    int levelNum = 0;
    Ref<Quorvane::Internal::LevelInterface> levelPrefab;
    Ref<Texture> texture, textureDefault;
    std::string byteString;  ///< the snapshot's PNG file, in Base64

    /// Takes the screen as it is now. It does nothing in a run that draws nothing.
    void SaveImage();
    /// Changes nothing unless `byteString` holds a picture.
    void LoadImage();
    /// The opaque square around (x, y), moved to lie inside `tex`. It is blank when it cannot fit.
    static Bitmap Crop(const Bitmap& tex, int x, int y, int cropSize);

private:
    void SetPicture(Bitmap picture);

    Owned<Texture> snapshot;
};
