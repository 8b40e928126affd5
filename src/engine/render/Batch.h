#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Gathers triangles of one texture, cuts them to the clip, and hands them over in as few draw calls as it can.
///
/// Colours have their alpha multiplied in, so one with no alpha at all adds its light, and glow needs no blend mode of
/// its own. A device without that mode, as the software one is, gets plain colours and a call for each change of blend.
class Batch {
public:
    explicit Batch(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// What is waiting for the texture before must have been flushed.
    void SetTexture(SDL_Texture& texture);
    bool IsPremultiplied() const { return _isPremultiplied; }

    void BeginFrame(const Rect& screen);
    void Flush();
    int DrawCalls() const { return _drawCalls; }

    const Rect& Clip() const { return _clip; }
    void SetClip(const Rect& clip) { _clip = clip; }

    // A shape is its blend, then its vertices, then how they are joined.

    void SetBlend(Blend blend);
    Rgba Pack(Color color) const;
    void Add(Vec2 position, Rgba color, Vec2 uv) { _vertices.push_back({position, color, uv}); }

    /// Every triangle has the first vertex for a corner.
    void JoinAsFan();

    /// The vertices are rows of this many, and each row is joined to the next.
    void JoinAsGrid(int columns);

private:
    struct Vertex {
        Vec2 Position;
        Rgba Color;
        Vec2 Uv;
    };

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    void AddTriangle(int a, int b, int c) { _indexes.insert(_indexes.end(), {a, b, c}); }
    void AddFan(int first);

    void EndShape();
    bool ShapeCrossesClip() const;
    void CutShapeToClip();
    void CutPolygon(Vec2 inwards, Vec2 pointOnEdge);

    SDL_Renderer& _renderer;
    SDL_Texture* _texture = nullptr;
    bool _isPremultiplied = false;
    Blend _blend = Blend::Normal;
    Rect _screen;
    Rect _clip;
    int _drawCalls = 0;

    std::vector<Vertex> _vertices;
    std::vector<int> _indexes;
    int _shapeVertex = 0;
    std::size_t _shapeIndex = 0;

    // Room to cut in, kept so that a warm frame allocates nothing.
    std::vector<Vertex> _uncut;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _kept;
};

} // namespace Engine
