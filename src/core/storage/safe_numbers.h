#pragma once

#include <QHashFunctions>
#include <QString>

class QJsonValue;

namespace Zelto::ZeltoLibs::AntiCheat::Core {

/// A number kept shifted by a random offset, beside an integrity tag. When the parts no longer agree with
/// the tag, because memory or a save was edited, it reads as 0.
template <class Plain>
class SafeNumber {
    static constexpr bool isBool = std::is_same_v<Plain, bool>;
    using Stored = std::conditional_t<isBool, int, Plain>;

public:
    SafeNumber() = default;
    SafeNumber(Plain real);

    /// Throws `std::overflow_error` for a value that does not fit.
    template <std::same_as<qint64> Wide>
    SafeNumber(Wide real) : SafeNumber(narrowed(real))
    {
    }

    Plain Value() const;
    operator Plain() const { return Value(); }
    bool IsGenuine() const;

    QString ToString() const;
    /// "N0" groups the digits as the current culture does; "D3" pads with zeros to three digits.
    QString ToString(QStringView format) const;
    bool Equals(const SafeNumber& other) const { return Value() == other.Value(); }
    size_t GetHashCode() const { return qHash(Stored(Value())); }

    // Templates, so that a sum with a plain number stays a plain sum.
    template <std::same_as<SafeNumber> Other>
    SafeNumber operator+(const Other& other) const
    {
        return plus(other);
    }
    template <std::same_as<SafeNumber> Other>
    SafeNumber operator-(const Other& other) const
    {
        return minus(other);
    }

    QJsonValue json() const;
    void fill(const QJsonValue& json);

private:
    static Plain narrowed(qint64 real);
    SafeNumber plus(const SafeNumber& other) const requires(!isBool);
    SafeNumber minus(const SafeNumber& other) const requires(!isBool);

    QString checkSum;
    int offset = 0;
    Stored value = 0;
};

template <class Plain>
auto toJson(const SafeNumber<Plain>& number)
{
    return number.json();
}

template <class Plain>
void fillFromJson(const QJsonValue& json, SafeNumber<Plain>& number)
{
    number.fill(json);
}

} // namespace Zelto::ZeltoLibs::AntiCheat::Core

using SafeInt = Zelto::ZeltoLibs::AntiCheat::Core::SafeNumber<int>;
using SafeLong = Zelto::ZeltoLibs::AntiCheat::Core::SafeNumber<qint64>;
using SafeBool = Zelto::ZeltoLibs::AntiCheat::Core::SafeNumber<bool>;
