// The page's sound output on the audio thread (an AudioWorklet module): it
// plays the stereo blocks the game mixes on the main thread and asks for the
// next block while it still holds one, so the main thread's frame work does
// not make it fall silent. With each request it reports how many frames it has
// played and how many of them were not silent (the page's browser check reads them).
"use strict";
class LumoraOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.ahead = options.processorOptions.blocksAhead;
    this.blocks = []; // interleaved L R, oldest first
    this.at = 0; // next sample of blocks[0]
    this.asked = 0; // blocks asked for that have not come yet
    this.played = 0;
    this.heard = 0;
    this.port.onmessage = (e) => {
      this.blocks.push(e.data);
      this.asked--;
    };
    this.ask();
  }

  ask() {
    for (; this.blocks.length + this.asked < this.ahead; this.asked++)
      this.port.postMessage({ played: this.played, heard: this.heard });
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    for (let i = 0; i < left.length; i++) {
      const block = this.blocks[0];
      if (!block) {
        left[i] = right[i] = 0;
        continue;
      }
      left[i] = block[this.at];
      right[i] = block[this.at + 1];
      this.played++;
      if (left[i] !== 0 || right[i] !== 0) this.heard++;
      this.at += 2;
      if (this.at >= block.length) {
        this.blocks.shift();
        this.at = 0;
      }
    }
    this.ask();
    return true;
  }
}
registerProcessor("lumora-output", LumoraOutput);
