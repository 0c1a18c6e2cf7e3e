/*
 * Picks the consent wording for the current language and builds the linked description from its
 * pieces. The table's rows are filled by position, so their strings must keep the order of the
 * fields in ConsentTexts. QString reads these char strings as UTF-8, so the file must stay in that
 * encoding.
 */
#include "monetisation/consent/consent_texts.h"

#include <QUrl>

namespace ZeltoStudio::ZeltoLibs::GDPR {
namespace {
/// The last row serves every other language too.
constexpr ConsentTexts translations[] = {
    {QLocale::Czech, "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje",
     "Nastavení soukromí",
     "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ",
     "Podmínky používání", " a ", "Osobní údaje", " a souhlasíte s nimi."},
    {QLocale::French, "Bienvenue !", "ACCEPTER ET CONTINUER",
     "Ne pas vendre/partager/cibler mes informations personnelles", "Paramètres de confidentialité",
     "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
     "conditions d’utilisation", " et notre ", "politique de confidentialité.", ""},
    {QLocale::German, "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN",
     "Meine persönlichen Informationen nicht verkaufen/teilen/zielen", "Datenschutzeinstellungen",
     "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ",
     "Nutzungsbedingungen", " und ", "Datenschutzerklärung", " akzeptierst."},
    {QLocale::Indonesian, "Selamat datang!", "TERIMA DAN LANJUTKAN",
     "Jangan menjual/membagikan/menarget informasi pribadi saya", "Pengaturan Privasi",
     "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ",
     "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", ""},
    {QLocale::Italian, "Ti diamo il benvenuto!", "ACCETTA E CONTINUA",
     "Non vendere/condividere/mirare le mie informazioni personali", "Impostazioni privacy",
     "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ", "Condizioni di Utilizzo",
     " e ", "Normativa sulla Privacy.", ""},
    {QLocale::Polish, "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ",
     "Nie sprzedawać/dzielić się/docierać do moich danych osobowych", "Ustawienia prywatności",
     "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
     "Warunki użytkowania", " oraz ", "Politykę prywatności.", ""},
    {QLocale::Portuguese, "Bem-vindo!", "ACEITAR E CONTINUAR",
     "Não vender/compartilhar/direcionar minhas informações pessoais", "Configurações de privacidade",
     "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ", "Termos de Uso", " e ",
     "Política de Privacidade.", ""},
    {QLocale::Russian, "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ",
     "Не продавать/разглашать/нацеливать мои личные данные", "Настройки конфиденциальности",
     "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ",
     "Условиями использования", " и ", "Политикой конфиденциальности.", ""},
    {QLocale::Spanish, "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR",
     "No vender/compartir/dirigir mi información personal", "Configuración de privacidad",
     "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ", "Términos de uso",
     " y nuestra ", "Política de privacidad.", ""},
    {QLocale::Vietnamese, "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC",
     "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi", "Cài đặt quyền riêng tư ",
     "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
     "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi."},
    {QLocale::English, "Welcome!", "ACCEPT AND CONTINUE", "Do not sell/share/target my personal information",
     "Privacy Settings",
     "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ", "Terms of Use",
     " and ", "Privacy Policy", ""},
};

// The label goes in as markup, unescaped, so a translation must not hold a bare < or &.
QString link(const QUrl& page, const char* label)
{
    // Both values go in with one arg() call, which replaces the markers in a single pass. With two
    // chained calls, a percent escape in the encoded address could be taken for a marker.
    return QString(R"(<a href="%1"><font color="#E54C5D">%2</font></a>)")
        .arg(page.toString(QUrl::FullyEncoded), label);
}
} // namespace

// Matches by language alone, so Portuguese has one row for every country. The language is read at
// each call, and the returned row is static, so the reference stays valid.
const ConsentTexts& ConsentTexts::current()
{
    // The search stops before the last row, and find returns that end point when nothing matches.
    // It is a real row, so it can be dereferenced: Czech finds the first row, while Japanese runs
    // through to the English one. English itself is not compared and arrives the same way. A new
    // language must therefore go above the last row.
    const auto last = std::prev(std::end(translations));
    return *std::ranges::find(translations, last, QLocale().language(), &ConsentTexts::language);
}

// Joins the pieces as they are, so each brings its own spaces and punctuation. German needs the
// tail for its closing verb, " akzeptierst.", while French leaves it empty and has its full stop
// inside the privacy label. A space missing from the end of leadIn would glue the text to the
// first link.
QString ConsentTexts::description(const QUrl& termsPage, const QUrl& privacyPage) const
{
    return leadIn + link(termsPage, termsLabel) + middle + link(privacyPage, privacyLabel) + tail;
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
