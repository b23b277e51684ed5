// The yardstick: SDL and OpenGL alone, drawing 200 blended quads from one texture with fourfold overdraw.
// It prints its resident megabytes at its first picture, then the milliseconds of a typical frame, and then
// the processor cores that it keeps busy drawing 60 frames a second.

#include <chrono>
#include <cmath>
#include <iostream>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "drive/figures.h"

namespace {

constexpr int QUADS = 200;
constexpr int TEXTURE_SIZE = 512;
constexpr int FRAMES = 300;

// Each quad covers a fiftieth of the screen, so that four layers of 10 x 5 cover it four times.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec2 uv;
void main() {
    int quad = gl_VertexID / 6, corner = gl_VertexID % 6;
    uv = vec2(corner == 1 || corner == 2 || corner == 4, corner == 2 || corner > 3);
    gl_Position = vec4((vec2(quad % 10, quad / 10 % 5) + uv) / vec2(5.0, 2.5) - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv * 0.25); })";

void PrepareDrawing() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    glUseProgram(program);

    const std::vector<GLubyte> texels(TEXTURE_SIZE * TEXTURE_SIZE * 4, 128);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, QUADS * 6);
    glFinish();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

}  // namespace

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL))) {
        std::cerr << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    PrepareDrawing();
    TimeFrame();
    std::cout << drive::ResidentMegabytes() << std::endl;

    std::vector<double> frames;
    while (frames.size() < FRAMES) frames.push_back(TimeFrame());
    std::cout << drive::Percentile(frames, 50) << std::endl;
    constexpr double REST_SECONDS = 2, FRAME_RATE = 60;
    std::cout << drive::CoresUsedBy([] { drive::Paced(REST_SECONDS, FRAME_RATE, [] { TimeFrame(); }); })
              << std::endl;
    SDL_Quit();
}
