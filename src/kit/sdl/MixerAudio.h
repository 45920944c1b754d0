#pragma once

#include <memory>

#include "kit/AudioBackend.h"

namespace kit::sdl {

// Sound through SDL2_mixer: 44.1 kHz stereo with a buffer of about 10 ms and 16 channels. Null, after one log
// line, when there is no audio device.
std::unique_ptr<AudioBackend> openMixerAudio();

}  // namespace kit::sdl
