#include "engine/ui/Image.h"

#include <algorithm>
#include <typeinfo>

namespace engine {
namespace {

/// How one axis of a sprite is stretched over a rectangle: the outer edges and the two slice lines between them.
struct Slices {
    std::array<float, 4> position;
    std::array<float, 4> uv;

    float UvAt(float at) const {
        const int slice = at < position[1] ? 0 : at <= position[2] ? 1 : 2;
        return Lerp(uv[slice], uv[slice + 1], InverseLerp(position[slice], position[slice + 1], at));
    }
};

using Grid = std::array<Slices, 2>;

Grid Slice(const Ref<Sprite>& sprite, const Rect& rect, float borderScale) {
    const Vec4 border = sprite ? sprite->border : Vec4(0);
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    const Vec2 uvPerUnit = sprite ? uv.Size() / sprite->Size() : Vec2(0);
    // Borders that do not fit shrink alike on both axes, which keeps corners round.
    for (int axis : {0, 1}) {
        const float both = border[axis] + border[axis + 2];
        if (both > 0) borderScale = Min(borderScale, rect.Size()[axis] / both);
    }
    Grid grid;
    for (int axis : {0, 1}) {
        const float low = border[axis];
        const float high = border[axis + 2];
        const float min = rect.Min()[axis];
        const float max = rect.Max()[axis];
        grid[axis].position = {min, min + low * borderScale, max - high * borderScale, max};
        grid[axis].uv = {uv.Min()[axis], uv.Min()[axis] + low * uvPerUnit[axis],
                         uv.Max()[axis] - high * uvPerUnit[axis], uv.Max()[axis]};
    }
    return grid;
}

Vertex VertexAt(const Grid& grid, Vec2 point, VertexColor color) {
    return {Vec3(point, 0), {grid[0].UvAt(point.x), grid[1].UvAt(point.y)}, color};
}

/// The holes of one cell, in its positions: the sprite's clear bands that fall inside `part`, from the bottom up.
std::vector<Rect> HolesIn(const Rect& part, const Rect& cell, const Rect& cellUv, std::span<const Rect> clearBands) {
    std::vector<Rect> holes;
    if (cellUv.IsEmpty()) return holes;
    const auto positionOf = [&](Vec2 uv) { return cell.Min() + (uv - cellUv.Min()) / cellUv.Size() * cell.Size(); };
    for (const Rect& band : clearBands) {
        const Rect hole = Rect::FromMinMax(positionOf(band.Min()), positionOf(band.Max())).Intersection(part);
        if (!hole.IsEmpty()) holes.push_back(hole);
    }
    return holes;
}

/// Adds `part` of a cell, leaving out the holes, which are stacked from the bottom up: a strip below each hole, the
/// pieces to either side of it, and a strip above the last.
void AddAround(Triangles& mesh, const Rect& part, std::span<const Rect> holes, const auto& vertexAt) {
    const auto addPiece = [&](Vec2 min, Vec2 max) {
        if (max.x <= min.x || max.y <= min.y) return;
        mesh.AddQuad(vertexAt(min), vertexAt({min.x, max.y}), vertexAt(max), vertexAt({max.x, min.y}));
    };
    float below = part.y;
    for (const Rect& hole : holes) {
        addPiece({part.x, below}, {part.Max().x, hole.y});
        addPiece({part.x, hole.y}, {hole.x, hole.Max().y});
        addPiece({hole.Max().x, hole.y}, {part.Max().x, hole.Max().y});
        below = hole.Max().y;
    }
    addPiece({part.x, below}, part.Max());
}

/// Adds the parts of the grid's cells that lie inside `shown`, less the sprite's clear bands.
void AddCells(Triangles& mesh, const Grid& grid, const Rect& shown, VertexColor color,
              std::span<const Rect> clearBands) {
    const auto& [columns, rows] = grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromMinMax({columns.position[column], rows.position[row]},
                                               {columns.position[column + 1], rows.position[row + 1]});
            const Rect part = cell.Intersection(shown);
            if (part.IsEmpty()) continue;
            const auto vertexAt = [&](Vec2 point) {
                const Vec2 share = (point - cell.Min()) / cell.Size();
                const Vec2 uv(Lerp(columns.uv[column], columns.uv[column + 1], share.x),
                              Lerp(rows.uv[row], rows.uv[row + 1], share.y));
                return Vertex{Vec3(point, 0), uv, color};
            };
            const Rect cellUv =
                Rect::FromMinMax({columns.uv[column], rows.uv[row]}, {columns.uv[column + 1], rows.uv[row + 1]});
            AddAround(mesh, part, HolesIn(part, cell, cellUv, clearBands), vertexAt);
        }
    }
}

Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    const Vec2 filled = rect.Size() * amount;
    switch (method) {
        case FillMethod::FromRight: return {rect.Max().x - filled.x, rect.y, filled.x, rect.height};
        case FillMethod::FromBottom: return {rect.x, rect.y, rect.width, filled.y};
        case FillMethod::FromTop: return {rect.x, rect.Max().y - filled.y, rect.width, filled.y};
        default: return {rect.x, rect.y, filled.x, rect.height};
    }
}

/// Adds a fan from the centre to the rectangle's edge, between two angles that count clockwise from the top.
void AddSector(Triangles& mesh, const Grid& grid, const Rect& rect, float from, float to, VertexColor color) {
    const auto addEdgePoint = [&](float degrees) {
        const Vec2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
        const Vec2 onSquare = direction / Max(Abs(direction.x), Abs(direction.y));
        mesh.vertices.push_back(VertexAt(grid, rect.Center() + onSquare * rect.Size() / 2.0f, color));
    };
    mesh.vertices.push_back(VertexAt(grid, rect.Center(), color));
    addEdgePoint(from);
    for (int corner = FloorToInt((from + 45) / 90) * 90 + 45; float(corner) < to; corner += 90)
        addEdgePoint(float(corner));
    addEdgePoint(to);
    for (uint32_t i = 2; i < mesh.vertices.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
}

}  // namespace

REGISTER_CLASS(Image);
REGISTER_CLASS(RawImage);

void Image::Describe(Fields& fields) {
    FIELDS(sprite_, preserveAspect_, pixelsPerUnitMultiplier_, fillMethod_, fillAmount_, fillStart_, fillArc_,
           alphaHitThreshold);
    Graphic::Describe(fields);
}

void Image::SetSprite(const Ref<Sprite>& sprite) {
    if (sprite_ == sprite) return;
    sprite_ = sprite;
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    const Ref<Widget> widget = GetWidget();
    widget->SetAnchorMax(widget->AnchorMin());
    widget->SetSizeDelta(sprite_->Size());
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetMeshDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    if (pixelsPerUnitMultiplier_ == multiplier) return;
    pixelsPerUnitMultiplier_ = multiplier;
    SetMeshDirty();
    SetLayoutDirty();
}

float Image::BorderScale() const {
    // A border that would grow without bound is limited by the rectangle anyway.
    constexpr float kLeastMultiplier = 1e-4f;
    return 1 / Max(pixelsPerUnitMultiplier_, kLeastMultiplier);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
    SetMeshDirty();
}

void Image::SetFillMethod(FillMethod method, float startDegrees, float arcDegrees) {
    fillMethod_ = method;
    fillStart_ = startDegrees;
    fillArc_ = arcDegrees;
    SetMeshDirty();
}

Tween Image::TweenFillAmount(float to, float seconds) {
    return Tween::To(
        this, [this] { return fillAmount_; }, [this](float amount) { SetFillAmount(amount); }, Clamp01(to), seconds);
}

float Image::PreferredWidth() const { return PreferredSize().x; }
float Image::PreferredHeight() const { return PreferredSize().y; }

Vec2 Image::PreferredSize() const {
    if (!sprite_) return Vec2(0);
    const Vec4 border = sprite_->border * BorderScale();
    return border == Vec4(0) ? sprite_->Size() : Vec2(border.x + border.z, border.y + border.w);
}

Rect Image::DrawnRect() const {
    const Ref<Widget> widget = GetWidget();
    if (!sprite_ || !preserveAspect_) return widget->LocalRect();
    const Vec2 room = widget->Size() / sprite_->Size();
    const Vec2 size = sprite_->Size() * Min(room.x, room.y);
    return Rect::FromMinMax(-size * widget->Pivot(), size * (1.0f - widget->Pivot()));
}

bool Image::HitTest(Vec2 localPoint) const {
    if (alphaHitThreshold <= 0 || !sprite_) return true;
    const Rect rect = DrawnRect();
    if (!rect.Contains(localPoint)) return false;
    const Bitmap& pixels = sprite_->texture->Pixels();
    const Vec2 uv = VertexAt(Slice(sprite_, rect, BorderScale()), localPoint, {}).uv;
    const int x = Min(FloorToInt(uv.x * float(pixels.width)), pixels.width - 1);
    const int y = Min(FloorToInt(uv.y * float(pixels.height)), pixels.height - 1);
    return pixels.Pixel(x, y).a >= alphaHitThreshold;
}

void Image::Draw(Overlay& overlay, const DrawState& state) {
    // Animation clips write the field without going through the setter.
    if (std::exchange(drawnFillAmount_, fillAmount_) != fillAmount_) SetMeshDirty();
    // A smaller picture is sampled from smaller copies of the texture, whose texels spread further; one shrunk only a
    // little and upright still reads the largest.
    const Mat4& pose = entity->LocalToWorld();
    const float texelsPerPixel = TexelsPerPixel(pose);
    const bool upright = pose[0].y == 0 && pose[1].x == 0;
    const bool largest = texelsPerPixel <= 1 || (upright && texelsPerPixel <= kLargestLevelTexelsPerPixel);
    if (std::exchange(readsLargestLevel_, largest) != largest) SetMeshDirty();
    Graphic::Draw(overlay, state);
}

float Image::TexelsPerPixel(const Mat4& pose) const {
    if (!sprite_) return 0;
    const Grid grid = Slice(sprite_, DrawnRect(), BorderScale());
    const Vec2 texels = Vec2(grid[0].uv[2] - grid[0].uv[1], grid[1].uv[2] - grid[1].uv[1]) * sprite_->texture->Size();
    const Vec2 pixels = Vec2(grid[0].position[2] - grid[0].position[1], grid[1].position[2] - grid[1].position[1]) *
                        Vec2(Length(Vec2(pose[0])), Length(Vec2(pose[1])));
    if (pixels.x <= 0 || pixels.y <= 0) return kInfinity;
    return Max(texels.x / pixels.x, texels.y / pixels.y);
}

void Image::FillMesh(Triangles& mesh) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty() || fillAmount_ <= 0) return;
    const Grid grid = Slice(sprite_, rect, BorderScale());
    const float sweep = fillArc_ * fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Clockwise: return AddSector(mesh, grid, rect, fillStart_, fillStart_ + sweep, color);
        case FillMethod::CounterClockwise: return AddSector(mesh, grid, rect, fillStart_ - sweep, fillStart_, color);
        default: return AddCells(mesh, grid, FilledPart(rect, fillMethod_, fillAmount_), color, ClearBands());
    }
}

std::span<const Rect> Image::ClearBands() const {
    // Transparent texels leave what lies behind as it is only when they are blended, and only the standard shader
    // is known to keep them transparent.
    if (!sprite_ || !readsLargestLevel_ || blend == BlendMode::Opaque || material) return {};
    return sprite_->ClearMiddle();
}

std::optional<Rect> Image::OpaqueRect() const {
    // A shape of a class of its own fills the rectangle as it pleases.
    if (typeid(*this) != typeid(Image) || fillAmount_ < 1) return std::nullopt;
    const Rect rect = DrawnRect();
    if (!sprite_ || blend == BlendMode::Opaque) return rect;
    const std::optional<Rect> solid = readsLargestLevel_ ? sprite_->SolidMiddle() : std::nullopt;
    if (!solid) return std::nullopt;
    // The middle cell stretches its part of the sprite evenly.
    const Grid grid = Slice(sprite_, rect, BorderScale());
    const Vec2 cellMin(grid[0].position[1], grid[1].position[1]);
    const Vec2 cellMax(grid[0].position[2], grid[1].position[2]);
    const Vec2 uvMin(grid[0].uv[1], grid[1].uv[1]);
    const Vec2 uvMax(grid[0].uv[2], grid[1].uv[2]);
    if (glm::any(glm::lessThanEqual(cellMax - cellMin, Vec2(0))) ||
        glm::any(glm::lessThanEqual(uvMax - uvMin, Vec2(0))))
        return std::nullopt;
    const auto positionOf = [&](Vec2 uv) { return cellMin + (uv - uvMin) / (uvMax - uvMin) * (cellMax - cellMin); };
    return Rect::FromMinMax(positionOf(solid->Min()), positionOf(solid->Max()));
}

Ref<Texture> Image::MainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

void RawImage::Describe(Fields& fields) {
    FIELDS(texture, uvRect_);
    Graphic::Describe(fields);
}

void RawImage::SetUvRect(const Rect& uvRect) {
    uvRect_ = uvRect;
    SetMeshDirty();
}

void RawImage::FillMesh(Triangles& mesh) { AddRect(mesh, GetWidget()->LocalRect(), color, uvRect_); }

}  // namespace engine
