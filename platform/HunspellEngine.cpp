#include "SpellingEngine.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef PASTIMO_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

namespace pastimo {

namespace {

#ifdef PASTIMO_HAVE_HUNSPELL

// Hunspell on the dictionary files, in the dictionary's own code page.
class HunspellEngine : public SpellingEngine
{
public:
    HunspellEngine(const QString &aff, const QString &dic)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const QByteArray encoding = QByteArray::fromStdString(m_hunspell.get_dict_encoding());
        m_encoder = QStringEncoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
        m_decoder = QStringDecoder(encoding.isEmpty() ? "UTF-8" : encoding.constData());
        if (!m_encoder.isValid())
            m_encoder = QStringEncoder(QStringEncoder::Latin1);
        if (!m_decoder.isValid())
            m_decoder = QStringDecoder(QStringDecoder::Latin1);
    }
    bool isAvailable() const override { return true; }
    bool isCorrect(const QString &word) override { return m_hunspell.spell(encode(word)); }
    QStringList suggestions(const QString &word) override
    {
        QStringList list;
        for (const std::string &s : m_hunspell.suggest(encode(word)))
            list << m_decoder.decode(QByteArray::fromStdString(s));
        return list;
    }
    void addWord(const QString &word) override { m_hunspell.add(encode(word)); }

private:
    std::string encode(const QString &word)
    {
        const QByteArray bytes = m_encoder.encode(word);
        return std::string(bytes.constData(), size_t(bytes.size()));
    }
    Hunspell m_hunspell;
    QStringEncoder m_encoder;
    QStringDecoder m_decoder;
};

#endif

// Without a dictionary every word passes and nothing is suggested.
class NoDictionary : public SpellingEngine
{
public:
    bool isAvailable() const override { return false; }
    bool isCorrect(const QString &) override { return true; }
    QStringList suggestions(const QString &) override { return {}; }
    void addWord(const QString &) override { }
};

} // namespace

std::unique_ptr<SpellingEngine> systemSpellingEngine()
{
#ifdef PASTIMO_HAVE_HUNSPELL
    for (const char *folder : { "/usr/share/hunspell", "/usr/share/myspell/dicts" }) {
        const QString base = QString::fromLatin1(folder) + QStringLiteral("/en_US");
        const QString aff = base + QStringLiteral(".aff");
        const QString dic = base + QStringLiteral(".dic");
        if (QFile::exists(aff) && QFile::exists(dic))
            return std::make_unique<HunspellEngine>(aff, dic);
    }
#endif
    return std::make_unique<NoDictionary>();
}

} // namespace pastimo
