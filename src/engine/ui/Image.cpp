#include "engine/ui/Image.h"

#include <algorithm>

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

/// Adds the parts of the grid's cells that lie inside `shown`.
void AddCells(Triangles& mesh, const Grid& grid, const Rect& shown, VertexColor color) {
    const auto& [columns, rows] = grid;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromMinMax({columns.position[column], rows.position[row]},
                                               {columns.position[column + 1], rows.position[row + 1]});
            const Rect part = cell.Intersection(shown);
            if (part.IsEmpty()) continue;
            const auto corner = [&](float across, float up) {
                const Vec2 point = part.Min() + part.Size() * Vec2(across, up);
                const Vec2 share = (point - cell.Min()) / cell.Size();
                const Vec2 uv(Lerp(columns.uv[column], columns.uv[column + 1], share.x),
                              Lerp(rows.uv[row], rows.uv[row + 1], share.y));
                return Vertex{Vec3(point, 0), uv, color};
            };
            mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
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
    FIELDS(sprite_, preserveAspect_, borderScale_, fillMethod_, fillAmount_, fillStart_, fillArc_, alphaHitThreshold);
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
    const Vec4 border = sprite_->border * borderScale_;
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
    const Vec2 uv = VertexAt(Slice(sprite_, rect, borderScale_), localPoint, {}).uv;
    const int x = Min(FloorToInt(uv.x * float(pixels.width)), pixels.width - 1);
    const int y = Min(FloorToInt(uv.y * float(pixels.height)), pixels.height - 1);
    return pixels.Pixel(x, y).a >= alphaHitThreshold;
}

void Image::Draw(Overlay& overlay, const DrawState& state) {
    // Animation clips write the field without going through the setter.
    if (std::exchange(drawnFillAmount_, fillAmount_) != fillAmount_) SetMeshDirty();
    Graphic::Draw(overlay, state);
}

void Image::FillMesh(Triangles& mesh) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty() || fillAmount_ <= 0) return;
    const Grid grid = Slice(sprite_, rect, borderScale_);
    const float sweep = fillArc_ * fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Clockwise: return AddSector(mesh, grid, rect, fillStart_, fillStart_ + sweep, color);
        case FillMethod::CounterClockwise: return AddSector(mesh, grid, rect, fillStart_ - sweep, fillStart_, color);
        default: return AddCells(mesh, grid, FilledPart(rect, fillMethod_, fillAmount_), color);
    }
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
