#pragma once

#include <QString>

#include <memory>

struct evp_cipher_ctx_st;

// A null text stands for "absent". Every failure is a `SerializationError`.
namespace Zelto::ZeltoLibs::Utils {

/// Two-key TripleDES in ECB mode with PKCS#7 padding, keyed with the MD5 digest of the pass phrase.
/// It keeps a save from casual eyes and edits, and is no more than that.
namespace Crypto {
enum class Direction { Decrypt, Encrypt };
using Cipher = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

/// The pass phrase: the build setting DUVERU_PASS_PHRASE.
extern const char* const KEY;

Cipher GetTripleDESCryptoServiceProvider(Direction direction);
QString Encrypt(const QString& value);
QString Decrypt(const QString& value);
} // namespace Crypto

/// Between a text and the Base64 form of its gzip stream. An empty text gives an absent one.
namespace GZip {
QString CompressData(const QString& text);
QString DecompressData(const QString& text);
/// The bytes of a gzip or a zlib stream.
QByteArray inflated(QByteArray stream);
} // namespace GZip

} // namespace Zelto::ZeltoLibs::Utils
