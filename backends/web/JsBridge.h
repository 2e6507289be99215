#pragma once

#include <cstdlib>
#include <string>

// The page's side of the browser backend, in js/*.js. Strings come back malloc'd: take them
// with TakeJsString.
extern "C" {
// canvas.js
int corvela_canvas_width();
int corvela_canvas_height();
void corvela_canvas_preload();
int corvela_canvas_ready();
void corvela_canvas_begin(int r, int g, int b);
void corvela_canvas_sprite(const char* name, double x, double y, double width, double height,
                           int rasterWidth, int rasterHeight, double rotation, int mirrored, int r,
                           int g, int b, double alpha);
double corvela_canvas_text_width(const char* text, int pixelSize);
int corvela_canvas_line_box(int pixelSize);
void corvela_canvas_text(const char* text, double x, double y, int pixelSize, int r, int g, int b,
                         double alpha, double rotation, double anchorX, double anchorY);
void corvela_canvas_end();
// 1 when the last frame left sprites for later frames (or drew them from another size).
int corvela_canvas_unsettled();
// Makes one raster ahead of its first showing; 1 when there was work to do.
int corvela_canvas_prepare(const char* name, int rasterWidth, int rasterHeight, int r, int g,
                           int b);

// input.js
void corvela_input_listen();
int corvela_input_next(double* pixels);

// host.js
char* corvela_host_language();
char* corvela_host_country();
char* corvela_host_site_url(const char* name);
void corvela_host_open_url(const char* url);
int corvela_host_share(const char* title, const char* text);
int corvela_host_shares_by_clipboard();
void corvela_host_quit();
double corvela_host_now();
// The local wall clock: year, month (1-12), day, hour, minute, second.
void corvela_host_local_time(int* parts);
void corvela_page_started();
// The fixed clock has run out: the picture stands.
void corvela_page_still();
void corvela_page_failed(const char* message);

// storage.js
void corvela_store_open();
int corvela_store_state();
char* corvela_store_problem();
char* corvela_store_contents(const char* store);
void corvela_store_write(const char* store, const char* key, int kind, int number,
                         const char* text);
void corvela_store_begin();
void corvela_store_end();
void corvela_store_flush();
int corvela_store_failing();

// audio.js
void corvela_audio_listen();
void corvela_audio_play(int channel, const char* clip, int loop);
void corvela_audio_stop(int channel);
void corvela_audio_set(int channel, double volume, int muted);
}

namespace corvela::backends {

inline std::string TakeJsString(char* text) {
    std::string taken = text != nullptr ? text : "";
    std::free(text);
    return taken;
}

}  // namespace corvela::backends
