#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

/// The words every face says alike, in the user's language: a list joined
/// in words, one sentence after another, and what a clash of IDs means.
/// Each face's own sentences (WindowText, ServoctlText) build on these.
class FaceWords
{
    Q_DECLARE_TR_FUNCTIONS(FaceWords)

public:
    FaceWords() = delete;

    /// Slots that answer to one application ID, and what that means: "Slots
    /// 3 and 7 both answer to ID 1: a write to ID 1 reaches both. ..."
    static QString id_clash(std::uint16_t app_id, const QList<int> &slots_shared);

    /// "a, b and c", with the joiners in the user's language.
    static QString listed(const QStringList &names);
    /// Two sentences, one after the other.
    static QString then(const QString &first, const QString &second);
};
