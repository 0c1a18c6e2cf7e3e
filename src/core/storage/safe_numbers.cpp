/*
 * Keeps a number as the sum of itself and a random offset, with a tag computed over both. The
 * constructor sets all three, and Value checks the tag before it takes the offset off again.
 * Loading from JSON verifies nothing by itself, so a mismatch shows only when the number is read.
 */
#include "core/storage/safe_numbers.h"

#include "core/services/culture.h"
#include "core/storage/json_form.h"
#include "core/storage/offset_source.h"

#include <QCryptographicHash>

namespace Zelto::ZeltoLibs::AntiCheat::Core {
namespace {
/// Saves hold these tags, so the recipe must never change.
QString tagOf(qint64 value, int offset)
{
    const QByteArray pair = "duveru/" + QByteArray::number(value) + '/' + QByteArray::number(offset);
    // Half of the 16-byte digest is kept, written as 16 hex digits.
    return QCryptographicHash::hash(pair, QCryptographicHash::Md5).first(8).toHex();
}
} // namespace

// The sum needs the offset, so the class must declare offset before value. A real 50 with offset
// -300 is stored as -250, and true with offset 1 as 2.
template <class Plain>
SafeNumber<Plain>::SafeNumber(Plain real)
    : offset(OffsetSource<SafeNumber>::draw(isBool ? 0 : -largestOffset, isBool ? 1 : largestOffset)),
      value(wrappingSum<Stored>(real, offset))
{
    checkSum = tagOf(value, offset);
}

template <class Plain>
Plain SafeNumber<Plain>::narrowed(qint64 real)
{
    // The round trip exposes a loss: 3000000000 as an int comes back as -1294967296 and throws.
    if (qint64(Plain(real)) != real)
        throw std::overflow_error("the value does not fit the number");
    return Plain(real);
}

template <class Plain>
Plain SafeNumber<Plain>::Value() const
{
    // A number whose tag does not match reads as 0, or as false for a bool.
    const Stored real = IsGenuine() ? wrappingDifference<Stored>(value, offset) : 0;
    if constexpr (isBool)
        return real > 0;
    else
        return real;
}

template <class Plain>
bool SafeNumber<Plain>::IsGenuine() const
{
    return checkSum == tagOf(value, offset);
}

template <class Plain>
QString SafeNumber<Plain>::ToString() const
{
    if constexpr (isBool)
        return Value() ? "True" : "False";
    else
        return QString::number(Value());
}

template <class Plain>
QString SafeNumber<Plain>::ToString(QStringView format) const
{
    // Anything after the "N" is ignored. In other formats the first character is skipped and the
    // rest is the least width, so "D3" turns 7 into "007".
    if (format.startsWith('N'))
        return grouped(Value());
    return QString("%1").arg(qint64(Value()), format.mid(1).toInt(), 10, QChar('0'));
}

template <class Plain>
SafeNumber<Plain> SafeNumber<Plain>::plus(const SafeNumber& other) const requires(!isBool)
{
    // The operands are unmasked first, and the result gets an offset and a tag of its own.
    // Overflow wraps around instead of being undefined.
    return wrappingSum(Value(), other.Value());
}

template <class Plain>
SafeNumber<Plain> SafeNumber<Plain>::minus(const SafeNumber& other) const requires(!isBool)
{
    return wrappingDifference(Value(), other.Value());
}

template <class Plain>
QJsonValue SafeNumber<Plain>::json() const
{
    return QJsonObject{{"CheckSum", checkSum}, {"Offset", offset}, {"Value", value}};
}

template <class Plain>
void SafeNumber<Plain>::fill(const QJsonValue& json)
{
    // A member that the JSON lacks keeps its present value, and the tag is then checked against
    // that mixture.
    fillMember(json, "CheckSum", checkSum);
    fillMember(json, "Offset", offset);
    fillMember(json, "Value", value);
}

// The method bodies live in this source file, so any further Plain type needs its own line here to
// link. For bool, plus and minus are left out by their constraint.
template class SafeNumber<int>;
template class SafeNumber<qint64>;
template class SafeNumber<bool>;

} // namespace Zelto::ZeltoLibs::AntiCheat::Core
