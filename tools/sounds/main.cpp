/*
 * Builds all clips in memory and saves each as a WAV in the given folder, returning 2 on wrong
 * usage and 1 when an exception ends the work.
 */
#include "sounds/score.h"

#include <iostream>

/// Synthesises the game's sound effects and its music. The build runs it.
int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "Usage: zentiq-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    auto clips = zentiq::synth::effects();
    // Joins after effects() has trimmed its own clips: a trim would fade out the end of the loop
    // and make the seam audible.
    clips.push_back(zentiq::synth::music());
    for (const auto& clip : clips)
        clip.track.save(folder / (clip.name + ".wav"), clip.peak);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "Could not write the sounds: " << error.what() << '\n';
    return 1;
}
