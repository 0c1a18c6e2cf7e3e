/*
 * Damages files at random, either blindly by bytes or within their structure. `json` and `lines`
 * hand one file in three to `bytes`, which mostly breaks the syntax. The others are parsed, edited
 * and written out again, so that odd values get past the parser. `value` goes down into a JSON
 * tree to one spot and changes it there, with `number` and `text` supplying extreme leaves.
 */
#include "proof/mutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <climits>

namespace {
constexpr int hugeLength = 20'000;
constexpr int manyCopies = 200;
} // namespace

QByteArray Mutator::bytes(QByteArray file)
{
    for (int edits = 1 + below(3); edits > 0 && !file.isEmpty(); --edits) {
        const int at = below(file.size());
        switch (below(6)) {
        case 0:
            // The shift binds before the exclusive or, so exactly one bit flips: 'A' (0x41) with
            // bit 1 becomes 'C' (0x43).
            file[at] = char(file[at] ^ 1 << below(8));
            break;
        case 1:
            file[at] = char(below(256));
            break;
        case 2:
            file.truncate(at);
            break;
        case 3:
            file.remove(at, 1 + below(40));
            break;
        case 4:
            // 2000 opening brackets in a row make nesting that a recursive reader must survive.
            file.insert(at, QByteArray(pick(std::array{1, 9, 2000}), pick("[{\"\\9-,\n\xff")));
            break;
        default:
            const int from = below(file.size());
            file.insert(at, file.mid(from, 1 + below(200)));
        }
    }
    return file;
}

QByteArray Mutator::json(const QByteArray& file)
{
    if (oneIn(3))
        return bytes(file);
    QJsonValue root = QJsonDocument::fromJson(file).object();
    for (int edits = 1 + below(3); edits > 0; --edits)
        root = value(root);
    // A document's root can only be an array or an object, but `value` may have made it a number
    // or a text. So the root is written inside an array whose brackets are cut off: 5 becomes
    // "[5]" and then "5".
    return QJsonDocument(QJsonArray{root}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QByteArray Mutator::lines(const QByteArray& file)
{
    if (oneIn(3))
        return bytes(file);
    QStringList lines = QString::fromUtf8(file).split('\n');
    for (int edits = 1 + below(2); edits > 0 && !lines.isEmpty(); --edits) {
        const int at = below(lines.size());
        if (oneIn(5))
            lines.removeAt(at);
        else if (oneIn(5))
            lines.insert(at, pick(lines));
        else
            lines[at] = text(lines[at]);
    }
    return lines.join(oneIn(4) ? "\r\n" : "\n").toUtf8();
}

QJsonValue Mutator::value(const QJsonValue& original)
{
    if (QJsonObject object = original.toObject(); !object.isEmpty() && !oneIn(20)) {
        const QString key = pick(object.keys());
        // If the inner call returns `Undefined`, the insertion removes the member, which is how
        // keys go missing.
        object.insert(key, value(object.value(key)));
        return object;
    }
    if (QJsonArray array = original.toArray(); !array.isEmpty() && !oneIn(10)) {
        const int at = below(array.size());
        const QJsonValue element = array.at(at);
        if (!oneIn(8)) {
            array.replace(at, value(element));
        } else if (oneIn(2)) {
            array.removeAt(at);
        } else {
            // Mass copying is kept to small elements and to arrays of fewer than 200, so repeated
            // edits cannot multiply a file without end. An array of 199 can reach 399 and then
            // grows by one at a time.
            const bool isSmall = element.toObject().size() < 6 && array.size() < manyCopies;
            for (int copies = isSmall && oneIn(4) ? manyCopies : 1; copies > 0; --copies)
                array.append(element);
        }
        return array;
    }
    if (oneIn(5))
        return valueOfAnyType();
    if (original.isDouble())
        return number();
    if (original.isString())
        return text(original.toString());
    return original.isBool() ? !original.toBool() : valueOfAnyType();
}

int Mutator::number()
{
    static constexpr int limits[] = {INT_MIN, INT_MIN + 1, -1'000'000,  -2,     -1,  0,
                                     1,       50,          51,          107,    108, 366,
                                     367,     65'536,      INT_MAX - 1, INT_MAX};
    return oneIn(4) ? below(12) : pick(limits);
}

QString Mutator::text(const QString& original)
{
    static const QStringList oddities = {
        "",           " ",
        ",",          ",,,",
        "\n",         "%1%2",
        "../../x",    ":/x",
        "/",          "nan",
        "1e999",      "-0,5",
        "#",          "<b><img src=\"x\">",
        "\U0001F600", "\u202E\u0301",
        QChar(0),
    };
    // Runs from 0 to the full length, so an insertion can also come at the very end, and an empty
    // text is no special case.
    const int at = below(original.size() + 1);
    switch (below(8)) {
    case 0:
        // "KEL" becomes "KELA" 5000 times over, 20,000 characters. The added letter gives an empty
        // text something to repeat, and texts already over half that length are left as they are.
        return original.size() > hugeLength / 2
                   ? original
                   : (original + 'A').repeated(hugeLength / (original.size() + 1));
    case 1:
        return original.left(at);
    case 2:
        return QString::number(number());
    case 3: {
        // Several stored texts are lists of numbers.
        QStringList pieces = original.split(',');
        // A text without commas is a single piece and is replaced whole, while "3,5,8" may become
        // "3,-1,8".
        const int piece = below(pieces.size());
        pieces[piece] = QString::number(number());
        return pieces.join(',');
    }
    case 4:
    case 5:
        return QString(original).insert(at, pick(oddities));
    default:
        return pick(oddities);
    }
}

QJsonValue Mutator::valueOfAnyType()
{
    // `Undefined` is listed twice, so a missing entry comes up in 2 of 14 draws. The whole list is
    // built on each call, so `number` and `text` use up random draws even when another value is
    // chosen.
    const QJsonValue values[] = {
        QJsonValue::Undefined,
        QJsonValue::Undefined,
        QJsonValue::Null,
        true,
        0.5,
        1e308,
        -1e308,
        qint64(INT_MAX) + 1,
        std::numeric_limits<qint64>::min(),
        number(),
        text({}),
        QJsonArray(),
        QJsonArray{1, "a"},
        QJsonObject(),
    };
    return values[below(std::size(values))];
}
