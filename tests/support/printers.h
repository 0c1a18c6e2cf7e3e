/*
 * Gives GoogleTest a PrintTo overload for each of several Qt types, all passing through one
 * template that uses QDebug's text.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QPoint>

#include <ostream>

// Makes failed expectations show Qt's values as Qt does.

template <class T>
void printAsQtDoes(const T& value, std::ostream* stream)
{
    *stream << QDebug::toString(value).toStdString();
}

// GoogleTest finds this by the argument's type. Without it, a QString would count as a container
// and be printed character by character.
inline void PrintTo(const QString& value, std::ostream* stream)
{
    printAsQtDoes(value, stream);
}

inline void PrintTo(const QByteArray& value, std::ostream* stream)
{
    printAsQtDoes(value, stream);
}

inline void PrintTo(const QDateTime& value, std::ostream* stream)
{
    printAsQtDoes(value, stream);
}

inline void PrintTo(const QColor& value, std::ostream* stream)
{
    printAsQtDoes(value, stream);
}

inline void PrintTo(const QPoint& value, std::ostream* stream)
{
    printAsQtDoes(value, stream);
}
