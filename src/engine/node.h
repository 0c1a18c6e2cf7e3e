#pragma once

#include <QColor>
#include <QQuickItem>

class NodeTransform;

/// Declares a property that C++ sets and QML shows, with its getter, setter and signal.
#define VIEW_STATE(Type, name, setter, initial)                                                              \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
private:                                                                                                     \
    Type m_##name = initial;                                                                                 \
                                                                                                             \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void setter(const Type& value)                                                                           \
    {                                                                                                        \
        if (m_##name == value)                                                                               \
            return;                                                                                          \
        m_##name = value;                                                                                    \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();

/// A screen object that C++ can move, scale and turn without touching its anchors.
///
/// Its measures are the game's: from the centre, y upward, angles anticlockwise. This class is the
/// one place that converts them to Qt's.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The distance from the place that the layout gives the node.
    Q_PROPERTY(QPointF offset READ offset WRITE setOffset NOTIFY poseChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY poseChanged)
    Q_PROPERTY(double scaleX READ scaleX WRITE setScaleX NOTIFY poseChanged)
    Q_PROPERTY(double scaleY READ scaleY WRITE setScaleY NOTIFY poseChanged)
    Q_PROPERTY(double angle READ angle WRITE setAngle NOTIFY poseChanged)
    Q_PROPERTY(double angleY READ angleY WRITE setAngleY NOTIFY poseChanged)
    /// Whether the node and its children take pointer events. At scale 0 they never do.
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    /// What it colours is up to the node: a box's fill, a label's text, a picture's tint.
    VIEW_STATE(QColor, color, setColor, Qt::white)

    explicit Node(QQuickItem* parent = nullptr);

    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset);
    double scale() const { return m_scaleX; }
    void setScale(double scale);
    double scaleX() const { return m_scaleX; }
    void setScaleX(double scale);
    double scaleY() const { return m_scaleY; }
    void setScaleY(double scale);
    double angle() const { return m_angle; }
    void setAngle(double degrees);
    double angleY() const { return m_angleY; }
    void setAngleY(double degrees);
    void setEnabled(bool enabled);

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// The node's transform origin (its centre, by default), from the canvas's lower left corner.
    QPointF canvasPosition() const;
    void setCanvasPosition(QPointF position);
    /// A point in Qt's coordinates of this node as a canvas position, and the reverse.
    QPointF toCanvas(QPointF local) const;
    QPointF fromCanvas(QPointF position) const;

    void resizeAboutCentre(QSizeF size);
    /// Gives the node another parent and keeps its place on the screen.
    void moveUnder(QQuickItem* parent);

signals:
    void poseChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    template <class T>
    void changePose(T& field, T value);

    NodeTransform* m_transform = nullptr;
    QPointF m_offset;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_angle = 0;
    double m_angleY = 0;
    bool m_wantsPointer = true;
};
