/*
 * Turns text into Base64 and back by two independent routes, one through a cipher and one through
 * gzip. Encrypt and Decrypt share transform, which sets up a fresh cipher for each call;
 * DecompressData and inflated share inflateWith and differ in the framing they accept. Both
 * writers give the same output for the same text, which stored keys depend on.
 */
#include "core/storage/codecs.h"

#include "core/storage/serialization_error.h"
#include "pass_phrase.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include <openssl/evp.h>
#include <zlib.h>

namespace Zelto::ZeltoLibs::Utils {
namespace {
/// The largest window, plus the 16 that asks zlib for gzip framing.
constexpr int gzipWindowBits = MAX_WBITS + 16;
// 16 MiB, which keeps a small stream that expands enormously from filling the memory. The check
// comes before a chunk is added, so the result can exceed this by up to one chunk of 4096 bytes.
constexpr qsizetype largestText = 16 << 20;

// The non-const data() detaches a shared array first, so writing through the pointer does not
// alter another copy.
uchar* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

QByteArray fromBase64(const QString& text)
{
    // Without the abort flag Qt would skip foreign characters and decode the rest. A character
    // outside Latin-1 becomes "?", which is refused as well.
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw SerializationError("the text is not Base64");
    return *result;
}

QByteArray transform(QByteArray input, Crypto::Direction direction)
{
    const Crypto::Cipher cipher = Crypto::GetTripleDESCryptoServiceProvider(direction);
    // Padding lengthens the text by 1 to 8 bytes: 5 bytes become 8, and 8 become 16. The extra
    // block leaves room for that.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int lastLength = 0;
    // The final call writes behind what the update wrote, hence the offset. When deciphering it
    // also checks the padding, which is where a wrong key or damaged text usually shows.
    if (!EVP_CipherUpdate(cipher.get(), bytesOf(output), &length, bytesOf(input), int(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), bytesOf(output) + length, &lastLength))
        throw SerializationError("the text does not decipher");
    return output.first(length + lastLength);
}

QByteArray inflateWith(int windowBits, QByteArray input)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        throw SerializationError("zlib does not start");
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray output;
    QByteArray chunk(4096, '\0');
    stream.next_in = bytesOf(input);
    stream.avail_in = uInt(input.size());
    // Only the end mark of the stream ends the loop normally. If the input is cut short, inflate
    // can make no progress, reports Z_BUF_ERROR and so leads to the exception.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = bytesOf(chunk);
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if ((status != Z_OK && status != Z_STREAM_END) || output.size() > largestText)
            throw SerializationError("the text is not a gzip stream");
        output += chunk.first(chunk.size() - stream.avail_out);
    }
    return output;
}
} // namespace

const char* const Crypto::KEY = DUVERU_PASS_PHRASE;

Crypto::Cipher Crypto::GetTripleDESCryptoServiceProvider(Direction direction)
{
    // MD5 yields 16 bytes, exactly the two 8-byte keys that this cipher takes.
    QByteArray key = QCryptographicHash::hash(KEY, QCryptographicHash::Md5);
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The cast relies on the order of Direction: OpenSSL takes 0 for deciphering and 1 for
    // enciphering. ECB uses no initialisation vector, so none is passed.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, bytesOf(key), nullptr, int(direction)))
        throw SerializationError("OpenSSL offers no TripleDES");
    return cipher;
}

QString Crypto::Encrypt(const QString& value)
{
    // Only a null text is refused; an empty one enciphers to a single block of padding.
    if (value.isNull())
        throw SerializationError("there is no text to encipher");
    return transform(value.toUtf8(), Direction::Encrypt).toBase64();
}

QString Crypto::Decrypt(const QString& value)
{
    return QString::fromUtf8(transform(fromBase64(value), Direction::Decrypt));
}

QString GZip::CompressData(const QString& text)
{
    if (text.isEmpty())
        return {};
    // A key is found again only by enciphering its name again, so the gzip header carries no time.
    z_stream stream{};
    // Level, memory use and strategy shape the compressed bytes too, so changing them can change
    // the form of a key.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw SerializationError("zlib does not start");
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });

    QByteArray input = text.toUtf8();
    // deflateBound gives the worst-case size, so a single call with Z_FINISH can complete the
    // stream.
    QByteArray output(qsizetype(deflateBound(&stream, uLong(input.size()))), '\0');
    stream.next_in = bytesOf(input);
    stream.avail_in = uInt(input.size());
    stream.next_out = bytesOf(output);
    stream.avail_out = uInt(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw SerializationError("the text does not compress");
    return output.first(qsizetype(stream.total_out)).toBase64();
}

QString GZip::DecompressData(const QString& text)
{
    return text.isEmpty() ? QString() : QString::fromUtf8(inflateWith(gzipWindowBits, fromBase64(text)));
}

QByteArray GZip::inflated(QByteArray stream)
{
    // Adding 32 lets zlib detect from the header whether the stream is gzip or zlib.
    constexpr int eitherFraming = MAX_WBITS + 32;
    return inflateWith(eitherFraming, std::move(stream));
}

} // namespace Zelto::ZeltoLibs::Utils
