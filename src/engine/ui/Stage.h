#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/Input.h"
#include "engine/objects/Event.h"
#include "engine/render/Quad.h"

namespace engine {

struct PointerEvent {
    /// `Click` follows an `Up` that ends a press which stayed on the item and never became a scroll.
    enum class Phase { Down, Drag, Up, Click };

    Phase phase;
    Vec2 position;
    Vec2 delta;
};

/// One named item of a layout. Game code uses the typed handles in Widgets.h instead.
class Node {
public:
    using Value = std::variant<bool, double, std::string, Color>;

    virtual ~Node() = default;

    /// The layout file and the item's name, for error messages.
    virtual std::string Describe() const = 0;

    virtual bool Has(const char* property) const = 0;
    virtual Value Get(const char* property) const = 0;
    virtual void Set(const char* property, const Value& value) = 0;
    virtual void Call(const char* method, double argument) = 0;

    virtual void SetVisible(bool visible) = 0;
    virtual void SetParent(Node* parent) = 0;
    /// With no sibling the item goes last.
    virtual void StackBefore(Node* sibling) = 0;

    virtual void SetOffset(Vec2 offset) = 0;
    virtual void SetRotation(float degrees) = 0;
    virtual void SetScale(Vec2 scale) = 0;
    virtual Vec2 Size() const = 0;
    /// Local points are measured from the item's centre, with y up.
    virtual Vec2 ToCanvas(Vec2 local) const = 0;
    virtual Vec2 FromCanvas(Vec2 point) const = 0;
    virtual Vec2 OffsetToReach(Vec2 canvasPoint) const = 0;

    /// An empty name means the first clip to `PlayClip` and any clip to the other two.
    virtual void PlayClip(std::string_view name) = 0;
    virtual void StopClip(std::string_view name) = 0;
    virtual bool IsClipPlaying(std::string_view name) const = 0;

    /// Replaces the picture of a SpriteLayer item.
    virtual void Draw(std::span<const Quad> quads) = 0;

    Event<const PointerEvent&> onPointer;
    /// Clip events and the notices of widgets, by name.
    Event<std::string_view> onSignal;
};

struct LoadedItem {
    std::string name;
    std::unique_ptr<Node> node;
    bool isVisible = true;
    float scale = 1;
    float rotation = 0;
    std::vector<LoadedItem> children;
};

/// The canvas on which layouts live.
class Stage {
public:
    virtual ~Stage() = default;

    /// With no parent the layout goes straight onto the canvas. Throws when it cannot be loaded.
    virtual LoadedItem Load(std::string_view layout, Node* parent) = 0;
    virtual Vec2 CanvasSize() const = 0;

    /// Routes what the player has done since the last frame, and records it in `state`.
    virtual void DeliverInput(InputState& state) = 0;
    /// Moves clips and scrolling on and delivers their signals.
    virtual void Advance(double seconds) = 0;

    /// Makes an encoded picture available as a round sprite, and returns its name; empty when it cannot be decoded.
    virtual Sprite AddPicture(std::string_view bytes) = 0;
};

}  // namespace engine
