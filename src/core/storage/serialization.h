/*
 * Turns an object into text and back, as plain JSON or with compression and encryption on top. A
 * type takes part through its `toJson` and `fillFromJson` overloads. Reading undoes the steps of
 * writing in reverse order, so the `decrypt` flag must match the `encrypt` flag that the text was
 * written with.
 */
#pragma once

#include "core/storage/codecs.h"
#include "core/storage/json_form.h"

namespace Zelto::ZeltoLibs::Utils {

/// The chain from a value to an illegible text and back: JSON, gzip, Base64, TripleDES, Base64.
template <class T>
struct SerializationHelper {
    static QString Serialize(const T& objectToSerialize, bool encrypt)
    {
        const QString json = SerializeAsJson(objectToSerialize);
        return encrypt ? CompressAndEncryptData(json) : json;
    }

    // Empty text stays empty instead of being compressed and encrypted.
    static QString CompressAndEncryptData(const QString& serializedData)
    {
        return serializedData.isEmpty() ? QString() : Crypto::Encrypt(GZip::CompressData(serializedData));
    }

    static QString SerializeAsJson(const T& objectToSerialize)
    {
        return writeJson(toJson(objectToSerialize));
    }

    static T Deserialize(const QString& dataToDeserialize, bool decrypt)
    {
        if (dataToDeserialize.isEmpty())
            throw SerializationError("dataToDeserialize cannot be null or empty!");
        // T needs a default constructor. Whatever `fillFromJson` leaves alone keeps its initial
        // value.
        T object{};
        DeserializeInto(dataToDeserialize, object, decrypt);
        return object;
    }

    // Empty text means there is nothing to load: the object stays as it was, where `Deserialize`
    // throws.
    static void DeserializeInto(const QString& dataToDeserialize, T& objectToLoadInto, bool decrypt)
    {
        if (dataToDeserialize.isEmpty())
            return;
        const QString json =
            decrypt ? GZip::DecompressData(Crypto::Decrypt(dataToDeserialize)) : dataToDeserialize;
        fillFromJson(parseJson(json), objectToLoadInto);
    }

    // Goes through the JSON form, so state that `toJson` leaves out is not copied.
    static void CloneObject(T& objectToFill, const T& objectToBeClonned)
    {
        DeserializeInto(SerializeAsJson(objectToBeClonned), objectToFill, false);
    }
};

/// The chain with the cipher always on.
namespace SerializationExtensions {
template <class T>
QString Serialize(const T& value)
{
    return SerializationHelper<T>::Serialize(value, true);
}

template <class T>
T Deserialize(const QString& text)
{
    return SerializationHelper<T>::Deserialize(text, true);
}
} // namespace SerializationExtensions

} // namespace Zelto::ZeltoLibs::Utils

namespace SerializationExtensions = Zelto::ZeltoLibs::Utils::SerializationExtensions;
