#pragma once
// Scrolls a conveyor belt's texture every physics step, whatever the belt's state: the belt's
// mirrored visual makes the same scroll run the other way once the belt is reversed.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/Material.h"

#include <memory>
#include <vector>

class Tapis_Roulant_TextureOffset : public Platform::Component
{
public:
    static constexpr const char* TextureProperty = "_MainTex";

    /// Not read by the game's code.
    std::shared_ptr<Platform::Material> tapisRoulantMat;
    /// Texture units per second; scene data.
    float offsetYSpeed = 0.f;
    /// The belt's materials, at least two; scene data.
    std::vector<std::shared_ptr<Platform::Material>> tapisRoulantMats;

    void Start() override;
    void FixedUpdate() override;

    Platform::Vector2 TextureOffset() const { return textureOffset; }

private:
    Platform::Vector2 textureOffset{0.f, 0.f};
};
