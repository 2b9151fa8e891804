#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display/ArtShape.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class MovieClip;
class Stage;
struct SymbolDef;
struct ChildPlacement;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double degrees);  // kept in -180..180
    void setAlpha(double v) { alpha_ = v; }
    void setVisible(bool v) { visible_ = v; }

    // Size of the bounds in the parent's space; setting scales to match.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // transform.matrix and transform.colorTransform (both by value).
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    // This object's space to the space of its topmost ancestor (the stage when on it).
    Matrix concatenatedMatrix() const;

    DisplayObjectContainer* parent() const { return parent_; }
    // The main timeline for objects on the display list, otherwise null.
    DisplayObject* root() const;
    template <class T> T* rootAs() const { return dynamic_cast<T*>(root()); }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // Bounds of this object and its children in the space of `targetSpace`
    // (null means the topmost ancestor's space, the stage when on it).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle getRect(const DisplayObject* targetSpace) const { return getBounds(targetSpace); }
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Axis-aligned bounds in stage space overlap; visibility is ignored.
    bool hitTestObject(const DisplayObject& other) const;
    // Stage point inside the bounds, or on drawn content with shapeFlag.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    bool cacheAsBitmap = false;         // drawing hint only
    Matrix cacheAsBitmapMatrix;         // drawing hint only
    std::optional<Rectangle> scrollRect;
    DisplayObject* mask() const { return mask_; }
    void setMask(DisplayObject* m);
    bool isMask() const { return maskOf_ != nullptr; }

    // Library symbol this object was made from, if any.
    const SymbolDef* symbol() const { return symbol_; }
    // Symbol name, or the runtime class name for objects made by code.
    virtual std::string className() const;

    EventDispatcher* eventParent() const override;

    // Cheap kind tests for the frame walks (no dynamic_cast per node).
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual MovieClip* asMovieClip() { return nullptr; }

    // Own drawn content (graphics, library art of the shown frame), without children.
    virtual void forEachOwnShape(const std::function<void(const ArtShape&)>& fn) const;
    bool hitsOwnContent(Point local) const;
    // Visit children for bounds, hit tests and drawing (buttons show one state).
    virtual void forEachRenderChild(const std::function<void(const DisplayObject&)>& fn) const;

    // Timeline bookkeeping: a child placed by its parent's timeline.
    int depth() const { return depth_; }
    const ChildPlacement* placement() const { return placement_; }
    bool transformChangedByScript() const { return transformScripted_; }

    // Called by the factory once the object is owned by a shared_ptr.
    virtual void finishConstruction();

protected:
    void listenerAdded(const std::string& type) override;
    // Frame whose library art is shown (clips override with their playhead).
    virtual int artFrame() const { return 1; }
    // Class name for objects without a symbol.
    virtual std::string runtimeClassName() const { return "DisplayObject"; }
    void setSymbol(const SymbolDef* def) { symbol_ = def; }
    // Timeline placement transform; does not count as a script change.
    void applyPlacementTransform(double x, double y, double sx, double sy, double rot, double alpha, bool visible);

private:
    friend class DisplayObjectContainer;
    friend class MovieClip;
    friend class BroadcastRegistry;

    void rebuildMatrix();
    void boundsInto(const Matrix& toTarget, Rectangle& acc, bool& any) const;
    bool contentHit(Point stagePt) const;

    std::string name_;
    Matrix matrix_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    ColorTransform colorTransform_;
    DisplayObjectContainer* parent_ = nullptr;
    DisplayObject* mask_ = nullptr;
    DisplayObject* maskOf_ = nullptr;
    const SymbolDef* symbol_ = nullptr;

    int depth_ = 0;
    const ChildPlacement* placement_ = nullptr;
    bool transformScripted_ = false;
    int broadcastSlots_[4] = {-1, -1, -1, -1};
};

}  // namespace platform
