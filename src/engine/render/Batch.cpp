/*
 * Collects vertices and indexes shape by shape and submits them to SDL as one indexed triangle
 * list. A shape is every vertex added since the last join. Joining writes its triangles, cuts them
 * if a vertex lies outside the clip, and moves the shape's start markers to the end. The blend
 * mode accepted in `SetTexture` decides how colours are packed and whether a change of blend
 * forces a flush.
 */
#include "engine/render/Batch.h"

#include <SDL_render.h>

namespace Engine {
namespace {

// Rounds to the nearest byte, so 0.5 becomes 128. The range is tested first because converting an
// out of range float to a byte is undefined.
std::uint8_t ToByte(float channel) {
    return channel >= 1.0f ? 255 : channel > 0.0f ? static_cast<std::uint8_t>(channel * 255.0f + 0.5f) : 0;
}

Rgba Mix(Rgba from, Rgba to, float t) {
    const auto mix = [t](float a, float b) { return ToByte(Lerp(a, b, t) / 255.0f); };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

} // namespace

void Batch::SetTexture(SDL_Texture& texture) {
    // The result is source plus destination times one minus source alpha. SDL reports failure for
    // a mode that the renderer lacks, and `Flush` then picks a standard mode for each call.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    _texture = &texture;
    _isPremultiplied = SDL_SetTextureBlendMode(_texture, premultiplied) == 0;
}

void Batch::BeginFrame(const Rect& screen) {
    _screen = _clip = screen;
    _drawCalls = 0;
}

// Must not fall between adding a shape's vertices and joining them, as it would drop those that no
// triangle names yet.
void Batch::Flush() {
    if (!_indexes.empty()) {
        if (!_isPremultiplied)
            SDL_SetTextureBlendMode(_texture, _blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // Position, colour and texture coordinates are read from the same array, with the size of
        // a vertex as the stride.
        const Vertex& first = _vertices.front();
        SDL_RenderGeometryRaw(&_renderer, _texture, &first.Position.X, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.Color), sizeof(Vertex), &first.Uv.X,
                              sizeof(Vertex), VertexCount(), _indexes.data(), static_cast<int>(_indexes.size()),
                              sizeof(int));
        ++_drawCalls;
    }
    _vertices.clear();
    _indexes.clear();
    _shapeVertex = 0;
    _shapeIndex = 0;
}

void Batch::SetBlend(Blend blend) {
    // The flush must come before the assignment, since it draws the waiting triangles with the old
    // `_blend`.
    if (blend != _blend && !_isPremultiplied) Flush();
    _blend = blend;
}

// Reads the current blend, so `SetBlend` has to come first. With premultiplied colours, (1, 0.5,
// 0) at alpha 0.5 packs to 128, 64, 0, with alpha 128 for normal and 0 for additive.
Rgba Batch::Pack(Color color) const {
    if (!_isPremultiplied) return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
    const float alpha = Clamp01(color.A);
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha),
            ToByte(_blend == Blend::Additive ? 0.0f : alpha)};
}

void Batch::JoinAsFan() {
    AddFan(_shapeVertex);
    EndShape();
}

// Six vertices in rows of three make two cells: triangles 0 1 3, 1 4 3, 1 2 4 and 2 5 4. The last
// row starts no cells, having none below it. `columns` must be above zero, or the outer loop would
// not advance.
void Batch::JoinAsGrid(int columns) {
    for (int row = _shapeVertex; row + columns < VertexCount(); row += columns) {
        for (int corner = row; corner + 1 < row + columns; ++corner) {
            AddTriangle(corner, corner + 1, corner + columns);
            AddTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
    EndShape();
}

// Four corners make two triangles, and fewer than three make none, so a polygon that was cut away
// entirely needs no special case.
void Batch::AddFan(int first) {
    for (int corner = first + 2; corner < VertexCount(); ++corner) AddTriangle(first, corner - 1, corner);
}

void Batch::EndShape() {
    // The device cuts to the screen's edges by itself.
    if (_clip != _screen && ShapeCrossesClip()) CutShapeToClip();
    _shapeVertex = VertexCount();
    _shapeIndex = _indexes.size();
}

// Testing corners is enough: the clip is a rectangle, so triangles with all corners inside lie
// wholly inside.
bool Batch::ShapeCrossesClip() const {
    return std::any_of(_vertices.begin() + _shapeVertex, _vertices.end(),
                       [this](const Vertex& vertex) { return !_clip.Contains(vertex.Position); });
}

void Batch::CutShapeToClip() {
    _uncut.clear();
    // The triangles are copied out with their corners written in full, before the shape is removed
    // from both arrays and rebuilt there.
    for (const int index : std::span(_indexes).subspan(_shapeIndex)) _uncut.push_back(_vertices[index]);
    _vertices.resize(_shapeVertex);
    _indexes.resize(_shapeIndex);

    for (auto triangle = _uncut.begin(); triangle != _uncut.end(); triangle += 3) {
        _polygon.assign(triangle, triangle + 3);
        // Each cut keeps one side of one edge and feeds the next. The order of the four does not
        // matter, and each can add at most one corner to the triangle.
        CutPolygon({0.0f, 1.0f}, _clip.Min);
        CutPolygon({0.0f, -1.0f}, _clip.Max);
        CutPolygon({1.0f, 0.0f}, _clip.Min);
        CutPolygon({-1.0f, 0.0f}, _clip.Max);
        const int first = VertexCount();
        _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
        AddFan(first);
    }
}

void Batch::CutPolygon(Vec2 inwards, Vec2 pointOnEdge) {
    const auto depth = [&](const Vertex& vertex) { return Dot(vertex.Position - pointOnEdge, inwards); };

    // Always measured from the inside, so that two triangles cut the side they share at the very same point.
    const auto crossing = [&](const Vertex& in, const Vertex& out) -> Vertex {
        // One depth is zero or more and the other is below zero, so the divisor is never zero.
        // With the edge at 10, going from 14 to 8 gives 4 / (4 + 2), which lands on 10.
        const float t = depth(in) / (depth(in) - depth(out));
        return {Lerp(in.Position, out.Position, t), Mix(in.Color, out.Color, t), Lerp(in.Uv, out.Uv, t)};
    };

    _kept.clear();
    for (std::size_t i = 0; i < _polygon.size(); ++i) {
        const Vertex& from = _polygon[i];
        const Vertex& to = _polygon[(i + 1) % _polygon.size()];
        const bool startsInside = depth(from) >= 0.0f;
        if (startsInside) _kept.push_back(from);
        if (startsInside != (depth(to) >= 0.0f))
            _kept.push_back(startsInside ? crossing(from, to) : crossing(to, from));
    }
    // Swapping instead of copying lets both buffers keep their memory for the next cut.
    _polygon.swap(_kept);
}

} // namespace Engine
