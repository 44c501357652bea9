// Short sounds played without waiting for them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include <QObject>

class QSoundEffect;

namespace tamarel::platform {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays a WAV file and returns at once; a missing file gives the desktop's beep.
    void Play(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, QSoundEffect*> effects_;
};

}  // namespace tamarel::platform
