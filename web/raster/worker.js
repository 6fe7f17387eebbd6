// The page's picture worker (brewmire-raster.js, started by index.html after the first
// frame): rasterises the game's vector pictures with the game's own rasteriser, so that no
// frame of the game waits for one. A job is { job, svg, width, height } (svg: the file's
// bytes); the answer is { job, width, height, rgba } (0 x 0: it could not be drawn).
// The page names the program's hashed .wasm after the worker's '#'.
var Module = {
  locateFile: (file) => (file.endsWith('.wasm') && self.location.hash ? decodeURIComponent(self.location.hash.slice(1)) : file),
};
(() => {
  let ready = false;
  const waiting = [];
  function draw({ job, svg, width, height }) {
    const at = _malloc(svg.length);
    HEAPU8.set(svg, at);
    const out = _raster_svg(at, svg.length, width, height);
    _free(at);
    if (!out) return postMessage({ job, width: 0, height: 0, rgba: null });
    const w = HEAP32[out >> 2], h = HEAP32[(out >> 2) + 1];
    const rgba = HEAPU8.slice(out + 8, out + 8 + w * h * 4);
    _raster_free(out);
    postMessage({ job, width: w, height: h, rgba: rgba.buffer }, [rgba.buffer]);
  }
  Module.onRuntimeInitialized = () => {
    ready = true;
    waiting.splice(0).forEach(draw);
  };
  self.onmessage = (e) => (ready ? draw(e.data) : waiting.push(e.data));
})();
