/*
 * Describes a cell with two independent marks: `nullCell` in the number means that there is no
 * cell, `emptyCell` in the character that there is no letter. A default item is therefore empty
 * but not null.
 */
#pragma once

#include <QString>

/// One cell of an authoring board.
struct BoardItem {
    static constexpr int nullCell = -2;
    static constexpr QChar emptyCell = u'0';

    int row = 0;
    int column = 0;
    int characterNumber = 0;
    QChar character = emptyCell;

    bool isNotNull() const { return characterNumber != nullCell; }
    bool isEmpty() const { return character == emptyCell; }

    QString ToString() const
    {
        return isNotNull() ? QString("[%1:%2] = %3").arg(row).arg(column).arg(character) : "Null";
    }
};
