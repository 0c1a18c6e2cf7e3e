#pragma once

#include <QJsonValue>
#include <QRandomGenerator>
#include <QStringList>

/// Damages files at random, from a seed: as a disk would, and as someone would who knows their form.
class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    /// Flips, drops, repeats or moves a few bytes, or cuts the end off.
    QByteArray bytes(QByteArray file);
    /// Mostly keeps the file well formed and spoils a few of its values.
    QByteArray json(const QByteArray& file);
    /// Mostly keeps the lines apart and spoils, drops or repeats a few of them.
    QByteArray lines(const QByteArray& file);

    /// Spoils one place anywhere inside the value. Undefined stands for leaving the value out.
    QJsonValue value(const QJsonValue& value);
    /// One at or near a limit, or a small one.
    int number();

    int below(qsizetype limit) { return m_random.bounded(int(limit)); }
    bool oneIn(int cases) { return below(cases) == 0; }
    template <class List>
    auto pick(const List& list)
    {
        return list[below(std::ssize(list))];
    }

private:
    QString text(const QString& text);
    QJsonValue valueOfAnyType();

    QRandomGenerator m_random;
};
