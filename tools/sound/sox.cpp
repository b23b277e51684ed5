/*
 * Hands sound to the sox program and takes it back as raw 32-bit floats. Synthesise, ApplyEffects,
 * WriteWave and ReadWave differ only in the arguments they give RunSox, which keeps input and
 * output in temporary files around a call to Run. Run starts a program, waits for it and throws if
 * it fails; RunProgram offers the same for any program, without the files.
 */
#include "sox.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sound {
namespace {

const Words format = {"-r", std::to_string(sampleRate), "-c", "1"};
const Words standardStream = {"-t", "f32", "-"};
/// Ends a chain that would otherwise never end, such as a `synth` without a length.
const Words lengthLimit = {"trim", "0", "120"};

using TemporaryFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

/// Runs a program to its end, with its standard streams on two files.
void Run(Words arguments, std::FILE* in, std::FILE* out) {
    // These point into the strings of `arguments`, which must stay unchanged until the program has
    // started. The list ends with a null pointer, as the call requires.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // Without a file, the program keeps the stream of this process.
    if (in) posix_spawn_file_actions_adddup2(&streams, fileno(in), STDIN_FILENO);
    if (out) posix_spawn_file_actions_adddup2(&streams, fileno(out), STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, arguments[0].c_str(), &streams, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error(arguments[0] + " cannot be started");
    int status = 0;
    // Anything but 0 is a failure, be it an exit code or a signal.
    if (waitpid(process, &status, 0) < 0 || status != 0) throw std::runtime_error(arguments[0] + " failed");
}

Samples RunSox(std::initializer_list<Words> argumentGroups, const Samples& input = {}) {
    // -R makes sox's random numbers, and so its noise, the same in each run; -D keeps it from
    // adding dither.
    Words arguments = {"sox", "-R", "-D", "-V1"};
    for (const Words& group : argumentGroups) arguments.insert(arguments.end(), group.begin(), group.end());

    // With files, neither side waits for the other; a pipe could fill up while Run waits for the
    // end.
    const TemporaryFile in(std::tmpfile());
    const TemporaryFile out(std::tmpfile());
    if (!in || !out) throw std::runtime_error("no temporary file can be made");
    if (!input.empty()) std::fwrite(input.data(), sizeof(float), input.size(), in.get());
    // Also writes out what is still buffered. The program shares this file position, so it would
    // otherwise start reading at the end.
    std::rewind(in.get());
    Run(arguments, in.get(), out.get());

    std::fseek(out.get(), 0, SEEK_END);
    Samples output(std::ftell(out.get()) / sizeof(float));
    std::rewind(out.get());
    // Keeps just the samples that were really read.
    output.resize(std::fread(output.data(), sizeof(float), output.size(), out.get()));
    return output;
}

}  // namespace

Samples Synthesise(Words arguments) {
    // A falling "/" glide breaks every wave but the sine in sox; "-" is the same glide, and works.
    for (std::string& word : arguments) std::ranges::replace(word, '/', '-');
    // Sox takes its arguments in order: input, output, then effects. "-n" is an input without
    // sound, for `synth` to fill.
    return RunSox({format, {"-n"}, standardStream, {"synth"}, arguments, lengthLimit});
}

Samples ApplyEffects(const Samples& samples, const Words& effects) {
    return RunSox({format, standardStream, format, standardStream, effects, lengthLimit}, samples);
}

void WriteWave(const Samples& samples, const std::filesystem::path& file) {
    RunSox({format, standardStream, {"-e", "signed", "-b", "16", file.string()}}, samples);
}

Samples ReadWave(const std::filesystem::path& file) {
    // No format is given for the input, so the file's own header counts; the output is brought to
    // one channel at our sample rate.
    return RunSox({{file.string()}, format, standardStream});
}

void RunProgram(const Words& arguments) {
    Run(arguments, nullptr, nullptr);
}

}  // namespace sound
