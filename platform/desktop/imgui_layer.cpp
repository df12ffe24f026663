/*
 * Connects ImGui to an SDL renderer: it owns the ImGui context and font texture, offers window
 * events to the panel and paints the finished panel as the renderer's overlay. Panel code runs
 * between BeginFrame and EndFrame, and the overlay callback then draws the result. Two flags link
 * these steps: EndFrame marks a panel as built, and Draw turns that into whether it is shown,
 * which decides if TakesEvent considers events at all. Without a window the panel is still drawn,
 * but takes no input.
 */
#include "platform/desktop/imgui_layer.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/render/window_renderer.h"
#include "platform/text/font_library.h"

namespace platform {
namespace {

// Set as the constructor's last step and cleared by the destructor, so another layer can be made
// once this one is gone.
ImGuiLayer* current = nullptr;

constexpr float FONT_PIXELS = 17;

// The font atlas as an SDL texture; ImGui's RGBA bytes are SDL's ABGR8888 on little-endian
// machines, RGBA8888 on big-endian ones.
void AddFont() {
    ImGuiIO& io = ImGui::GetIO();
    const std::string font = std::string(DEFAULT_FONT_DIRECTORY) + "/DejaVuSans.ttf";
    if (!io.Fonts->AddFontFromFileTTF(font.c_str(), FONT_PIXELS))
        io.Fonts->AddFontDefault();
}

// Uploads the atlas and stores the texture as its ID, which text draw commands later hand back
// through GetTexID. The caller owns the texture.
SDL_Texture* MakeFontTexture(SDL_Renderer* renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        throw std::runtime_error(std::string("[ImGui] Cannot make the font texture: ") +
                                 SDL_GetError());
    // The pitch is in bytes: four for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(texture);
    return texture;
}

}  // namespace

ImGuiLayer::ImGuiLayer(SdlRenderer& renderer, WindowRenderer* window)
    : renderer_(renderer), window_(window) {
    if (current)
        throw std::logic_error("[ImGui] Only one ImGui layer may exist at a time");
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a tool panel lays itself out; nothing is stored
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    AddFont();
    if (window_)
        ImGui_ImplSDL2_InitForSDLRenderer(window_->SdlWindow());
    // The callback captures this layer, so the destructor has to remove it. The font texture waits
    // for the first draw, when the SDL renderer is at hand.
    renderer_.SetOverlay([this](SDL_Renderer* sdl) {
        if (!font_)
            font_ = MakeFontTexture(sdl);
        Draw(sdl);
    });
    current = this;
}

// Teardown order matters: the overlay goes first so nothing draws through a dying layer, and the
// SDL backend shuts down while the ImGui context holding its state still exists.
ImGuiLayer::~ImGuiLayer() {
    renderer_.SetOverlay({});
    if (window_)
        ImGui_ImplSDL2_Shutdown();
    if (font_)
        SDL_DestroyTexture(font_);
    ImGui::DestroyContext();
    current = nullptr;
}

ImGuiLayer* ImGuiLayer::Current() {
    return current;
}

// Returns true when the panel keeps the event from the game. A press settles who has the pointer:
// if it starts beside the panel and is dragged onto it, the motion and the release still go to the
// game.
bool ImGuiLayer::TakesEvent(const SDL_Event& event) {
    // A panel not shown (another scene plays) takes nothing, whatever it wanted when last shown.
    if (!window_ || !shown_)
        return false;
    // ImGui sees the event even when the game gets it too, so its own mouse and key state stays
    // current.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (io.WantCaptureMouse && !gameHasPointer_)
                return true;
            gameHasPointer_ = true;
            return false;
        case SDL_MOUSEBUTTONUP: {
            // Remembered before the reset, since the release belongs to whichever side took the
            // press.
            const bool game = gameHasPointer_;
            gameHasPointer_ = false;
            return !game;
        }
        case SDL_MOUSEMOTION:
            return !gameHasPointer_ && io.WantCaptureMouse;
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void ImGuiLayer::BeginFrame(float seconds) {
    ImGuiIO& io = ImGui::GetIO();
    if (!io.Fonts->IsBuilt())
        io.Fonts->Build();  // the texture itself is made on the first draw
    const PixelSize output = renderer_.OutputSize();
    if (window_) {
        ImGui_ImplSDL2_NewFrame();
        const PixelSize units = window_->WindowSize();
        // Set after the backend's NewFrame, which writes its own scale. An output 2560 pixels wide
        // in a window of 1280 units gives 2; the max avoids dividing by zero.
        io.DisplayFramebufferScale = {
            static_cast<float>(output.width) / static_cast<float>(std::max(units.width, 1)),
            static_cast<float>(output.height) / static_cast<float>(std::max(units.height, 1))};
    } else {
        io.DisplaySize = {static_cast<float>(output.width), static_cast<float>(output.height)};
        io.DisplayFramebufferScale = {1, 1};
    }
    // ImGui needs a time step above zero, so a zero or negative one becomes 0.0001 s.
    io.DeltaTime = std::max(seconds, 1e-4f);
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    built_ = true;
}

void ImGuiLayer::Draw(SDL_Renderer* renderer) {
    // Uses up the built mark, so each built panel is drawn once. A draw with no new panel clears
    // shown_, and events pass to the game again.
    shown_ = std::exchange(built_, false);
    if (!shown_)
        return;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0)
        return;
    const ImVec2 scale = data->FramebufferScale;
    // ImGui lays out in window units; this scale turns both vertices and clip rectangles into
    // output pixels.
    SDL_RenderSetScale(renderer, scale.x, scale.y);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback)
                continue;  // the panel sets none
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds two corners, SDL wants a corner and a size: (110, 60, 310, 160) with
            // the display at the origin becomes x 110, y 60, 200 wide, 100 high.
            const SDL_Rect rect{static_cast<int>(clip.x - data->DisplayPos.x),
                                static_cast<int>(clip.y - data->DisplayPos.y),
                                static_cast<int>(clip.z - clip.x),
                                static_cast<int>(clip.w - clip.y)};
            if (rect.w <= 0 || rect.h <= 0)
                continue;
            SDL_RenderSetClipRect(renderer, &rect);
            const ImDrawVert* first = vertices + command.VtxOffset;
            // Position, colour and texture coordinates are interleaved in ImDrawVert, so all three
            // share its size as stride. Indices count from VtxOffset, so only the vertices after
            // it are passed on: 1000 with an offset of 400 leaves 600.
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(command.GetTexID()),
                                  &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col),
                                  sizeof(ImDrawVert), &first->uv.x, sizeof(ImDrawVert),
                                  list->VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                                  list->IdxBuffer.Data + command.IdxOffset,
                                  static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Clip and scale are renderer state and would otherwise carry over into later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

}  // namespace platform
