#pragma once

#include "platform/audio/SoundClip.h"

namespace core {
class Data;
}

namespace audio {

// Turns a recipe, a text file under assets/sounds/, into a clip. Nothing is recorded: every sound of the game is
// layered from oscillators and noise, shaped by envelopes, filters and pitch sweeps, and given a room's tail.
//
//     {
//         "peak": 0.5,                       // the finished clip's loudest sample; room for others in the mix
//         "seed": 7,                         // the noise's; the same recipe always gives the same clip
//         "layers": [{
//             "start": 0,                    // seconds
//             "wave": "noise",               // sine, square, saw, triangle, noise, pink, brown
//             "frequency": 180, "to": 60, "sweep": 0.08,   // Hz, gliding to "to" over "sweep" seconds
//             "voices": 3, "detune": 8,      // several oscillators, spread by cents
//             "envelope": {"attack": 0.001, "hold": 0.005, "decay": 0.2, "sustain": 0, "release": 0},
//             "filter": {"type": "lowpass", "cutoff": 3000, "to": 400, "sweep": 0.2, "q": 0.7},
//             "drive": 2,                    // soft clipping, for grit
//             "gain": 0.8
//         }],
//         "reverb": {"mix": 0.3, "room": 0.8, "damp": 0.3, "tail": 1.2},
//         "tempo": 84, "beats": 32,          // a loop of music, with tracks of notes
//         "rate": 22050,                     // kept at half the rate, for a long loop with nothing high in it
//         "tracks": [{"instrument": {layer fields}, "step": 0.5, "gain": 0.3,
//                     "pattern": "A2 - - - C3+E3 . . ."}]   // a step each: notes joined by +, "-" holds, "." rests
//     }
//
// A decay falls to a thousandth; an envelope without "length" lasts its attack, hold and decay. A recipe with
// tracks is a loop: it lasts its beats exactly, and what rings past the end sounds again at its start. Faults are
// logged with the recipe's name and field; what is sound is kept.
SoundClip synthesise(const core::Data& recipe, std::string name);

} // namespace audio
