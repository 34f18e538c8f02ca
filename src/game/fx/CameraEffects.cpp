// The screen effects that `CameraController` plays. Every argument of `Play` is optional.

#include "game/battle/camera/CameraController.h"

namespace game::CameraEffect {
namespace {

// Leaves the value alone when the argument is missing. A local then keeps its default, and a field
// keeps what the last play left in it.
template <class T>
void ReadArgument(const Args& args, int index, T& value) {
    if (args.HasIndex(index)) value = args[index].As<T>();
}

// The frame shared by the effects: Play marks the effect as running and lets Begin read the
// arguments, Draw renders each image, and Stop marks it complete.
class ScreenEffect : public PostProcessingBase {
public:
    using PostProcessingBase::PostProcessingBase;

    bool isComplete() const final { return m_complete; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) final {
        // Without a material the image is copied through unchanged, so the destination is still
        // filled.
        material ? Draw(source, destination) : destination->Blit(source);
    }
    void Play(const Args& args) final {
        m_complete = false;
        Begin(args);
    }
    void Stop() override {
        m_complete = true;
        // Ends the running fade too; left alive, it would go on changing the field and later stop
        // the controller on behalf of an effect that is already over.
        Tween::KillAll(this);
    }

protected:
    virtual void Begin(const Args& args) = 0;
    virtual void Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;

    // The value has to be a field, since the tween keeps writing to it after this returns. It runs
    // on unscaled time, so slow motion does not stretch the effect. The end goes through the
    // controller, not straight to this effect's own Stop.
    void FadeThenStop(float& value, float end, float seconds) {
        Tween::Field(this, value, end, seconds).SetUnscaled().OnComplete({this, [] {
                                                                              CameraController::Instance().Stop();
                                                                          }});
    }

private:
    bool m_complete = false;
};

/// Streaks away from a point until it is stopped. Arguments: strength, centre.
class RadiaBlur : public ScreenEffect {
public:
    RadiaBlur() : ScreenEffect(PostProcessID::RadiaBlur) {}

private:
    void Begin(const Args& args) override {
        ReadArgument(args, 0, blurFactor);
        ReadArgument(args, 1, blurCenter);
    }

    void Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        material->SetFloat("_BlurFactor", blurFactor);
        material->SetVector("_BlurCenter", Vec4(blurCenter, 0, 0));
        destination->Blit(source, material);
    }

    float blurFactor = 1;
    Vec2 blurCenter{0.5f, 0.5f};
};

/// Blurs more and more, then ends. Arguments: final strength, seconds, mask.
class GoisBulr : public ScreenEffect {
public:
    GoisBulr() : ScreenEffect(PostProcessID::GoisBulr) {}

    void Stop() override {
        ScreenEffect::Stop();
        // Makes the next play start sharp. The base comes first, because it kills the tween that
        // writes this field.
        value = 0;
    }

private:
    void Begin(const Args& args) override {
        // Without a final strength the blur aims at the value it already has, so it does not
        // change.
        float end = value;
        float seconds = 0;
        ReadArgument(args, 0, end);
        ReadArgument(args, 1, seconds);
        ReadArgument(args, 2, mask);
        FadeThenStop(value, end, seconds);
    }

    void Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        material->SetFloat("_Sentive", value);
        material->SetTexture("_MaskTexure", mask);
        destination->Blit(source, material);
    }

    float value = 0;
    Ref<Texture> mask;
};

/// A glare that settles, then ends. Arguments: seconds, first strength, threshold, colour, halvings, blur spread.
class Bloom : public ScreenEffect {
public:
    Bloom() : ScreenEffect(PostProcessID::Bloom) {}

private:
    // The values are the material's pass numbers, handed to Blit, so their order has to match the
    // shader.
    enum Pass { kBrightParts, kBlur, kCombine };
    static constexpr float kRestingFactor = 0.5f;
    static constexpr float kUsualSeconds = 0.3f;

    void Begin(const Args& args) override {
        float seconds = kUsualSeconds;
        ReadArgument(args, 0, seconds);
        ReadArgument(args, 1, bloomFactor);
        ReadArgument(args, 2, colorThreshold);
        ReadArgument(args, 3, bloomColor);
        ReadArgument(args, 4, downSample);
        ReadArgument(args, 5, samplerScale);
        // The glare starts at the given strength and settles at 0.5: arguments 0.2 and 2 take it
        // from 2 to 0.5 in 0.2 seconds. Without a strength it starts from the field's present
        // value.
        FadeThenStop(bloomFactor, kRestingFactor, seconds);
    }

    void Draw(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        // Each halving shifts the size by one bit: 1920 by 1080 becomes 960 by 540 at 1. Max keeps
        // a small image from shrinking to zero. Doing this for each image follows changes of the
        // source size.
        for (const auto& image : {scratch, glare})
            image->Resize(Max(source->Width() >> downSample, 1), Max(source->Height() >> downSample, 1));
        // The last frame left glare bound here, and the next pass draws into glare; a texture must
        // not be read while it is being written.
        material->SetTexture("_BlurTex", nullptr);
        material->SetColor("_colorThreshold", colorThreshold);
        glare->Blit(source, material, kBrightParts);
        // The blur runs along one axis into scratch and along the other back into glare, so
        // neither pass reads its own target and the result ends up in glare.
        material->SetVector("_offsets", Vec4(0, samplerScale, 0, 0));
        scratch->Blit(glare, material, kBlur);
        material->SetVector("_offsets", Vec4(samplerScale, 0, 0, 0));
        glare->Blit(scratch, material, kBlur);

        // Only now is glare finished and free to be read, as the last pass draws to the
        // destination.
        material->SetTexture("_BlurTex", glare);
        material->SetColor("_bloomColor", bloomColor);
        material->SetFloat("_bloomFactor", bloomFactor);
        destination->Blit(source, material, kCombine);
    }

    int downSample = 1;
    int samplerScale = 1;
    Color colorThreshold{0.5f, 0.5f, 0.5f, 1};
    Color bloomColor{1, 1, 1, 1};
    float bloomFactor = kRestingFactor;
    Ref<RenderTexture> scratch = New<RenderTexture>();
    Ref<RenderTexture> glare = New<RenderTexture>();
};

REGISTER_CLASS(RadiaBlur);
REGISTER_CLASS(GoisBulr);
REGISTER_CLASS(Bloom);

}  // namespace
}  // namespace game::CameraEffect
