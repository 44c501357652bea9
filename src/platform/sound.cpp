/*
 * Plays WAV files through one QSoundEffect per path. Each effect is created on first use, parented
 * to the player, and reused for later plays of the same file.
 */
#include "platform/sound.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace tamarel::platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::filesystem::path& file) {
    std::error_code ignored;
    // A missing file beeps and creates no effect for that path.
    if (!std::filesystem::is_regular_file(file, ignored)) {
        QApplication::beep();
        return;
    }
    QSoundEffect*& effect = effects_[file];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    }
    effect->play();
}

}  // namespace tamarel::platform
