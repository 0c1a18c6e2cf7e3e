#pragma once

#include "core/progress/coins_in_flight.h"
#include "engine/node.h"

#include <QPointer>

class BoardObjectPool;

/// Marks an object with the pool that made it.
struct PooledObject {
    const BoardObjectPool* pool = nullptr;
};

/// One cell of the board. `color` is its background.
class GridCellController : public Node, public PooledObject {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(QString, letter, setLetter, {})
    VIEW_STATE(bool, isLetterShown, setLetterShown, false)
    VIEW_STATE(QColor, letterColor, setLetterColor, Qt::black)

    explicit GridCellController(QQuickItem* parent = nullptr);

    /// Shows the letter as a hint does, on the empty cell's colour.
    void showHintLetter();
    /// Shows the letter as part of a found word.
    void fill();
    /// Leaves a filled cell as it is.
    void paintEmpty(const QColor& color);
    /// Makes it a cell of no word, with nothing on it.
    void reset(const QColor& emptyColor);

    /// The words that start here, if any.
    QString HorizontalWord;
    QString VerticalWord;
    bool isFirstLetterOfWord = false;
    /// What the cell is called in the record. Where two words cross, it goes by the later one.
    int wordIndex = -1;
    int charIndex = -1;

    // What may lie on the cell.
    QPointer<Node> coin;
    QPointer<Node> highlight;
    QPointer<Node> plane;
    /// Set from the finding of its bonus word until the coin takes off.
    std::optional<CoinsInFlight::Ticket> earnedCoin;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isFilled = false;
};

/// Destroys what lies on a cell, and tells whether there was anything.
bool removeFromCell(QPointer<Node>& piece);
