// Serves the web build and drives its page in the system's headless Chromium: the page's game answers
// where its buttons are, and the test touches them there as a player's finger would.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const Types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// A static server of `folder` on a free localhost port. Like `make serve-web` (and a web host), it lets the
// browser keep the files and ask again whether they changed, so a reload starts from the browser's cache.
export async function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(folder)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = fs.statSync(file).mtime.toUTCString();
    const headers = { 'Cache-Control': 'no-cache', 'Last-Modified': modified };
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function chromiumPath() {
  for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no Chromium found: install the Debian package chromium (or set CHROMIUM)');
}

// A browser with a profile of its own, so the page's storage outlives a reload and nothing else.
export async function openBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zz-web-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    // WebGL through the software renderer: the test machine has no GPU.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

export class GamePage {
  constructor(page) { this.page = page; }

  // prepare(page), when given, runs before the page loads (to set the browser up for it).
  static async open(browser, url, viewport, prepare = null) {
    const page = await browser.newPage();
    if (prepare) await prepare(page);
    const messages = [];
    page.on('console', (message) => messages.push(message.text()));
    page.on('pageerror', (error) => messages.push(String(error)));
    await page.setViewport(viewport);
    const game = new GamePage(page);
    game.messages = messages;
    await game.load(url);
    return game;
  }

  async load(url) {
    if (url) await this.page.goto(url); else await this.page.reload();
    await this.page.waitForFunction(() => window.zzGame.firstFrameMs !== null || window.zzGame.failed,
                                    { timeout: 180000 });
    const failed = await this.page.evaluate(() => window.zzGame.failed);
    if (failed) throw new Error(`the page's game failed: ${failed}\n${this.messages.join('\n')}`);
  }

  ask(query, ...args) {
    return this.page.evaluate((name, values) => {
      return Module.ccall(name, 'string', ['number', ...values.map(() => 'string')],
                          [Module.zzGamePointer, ...values]);
    }, query, args);
  }

  // Waits for that many animation frames.
  frames(count) {
    return this.page.evaluate((n) => new Promise((resolve) => {
      const step = (left) => (left > 0 ? requestAnimationFrame(() => step(left - 1)) : resolve());
      step(n);
    }), count);
  }

  // Presses the page near its top, clear of any window's buttons.
  touchNearTop(press) {
    const { width, height } = this.page.viewport();
    return press(width / 2, height / 8);
  }

  scene() { return this.ask('zz_web_scene'); }
  window() { return this.ask('zz_web_window'); }
  mapNext() { return this.ask('zz_web_map_next'); }

  // Waits (checking on every animation frame) until the game's answer to query satisfies accept.
  async until(what, query, args, accept, seconds = 90) {
    try {
      const handle = await this.page.waitForFunction((name, values, wanted) => {
        const answer = Module.ccall(name, 'string', ['number', ...values.map(() => 'string')],
                                    [Module.zzGamePointer, ...values]);
        // Wrapped, so an accepted empty answer ends the wait too.
        return new Function('answer', `return (${wanted})(answer)`)(answer) ? { answer } : null;
      }, { polling: 'raf', timeout: seconds * 1000 }, query, args, accept.toString());
      return (await handle.jsonValue()).answer;
    } catch (error) {
      throw new Error(`timed out waiting for ${what} (${query} says "${await this.ask(query, ...args)}")`);
    }
  }

  // How a player's finger or mouse presses a point of the page.
  presser(kind) {
    if (kind === 'touch') return (x, y) => this.page.touchscreen.tap(x, y);
    if (kind === 'mouse') return (x, y) => this.page.mouse.click(x, y);
    throw new Error(`no way to press by ${kind}`);
  }

  // From a first start to level 1 running: the consent step, the map's first truck, the briefing's Play
  // and the start screen, every press made by press.
  async startFirstLevel(press) {
    await this.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
    await this.touchObject('Accept', press);
    await this.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
    const next = await this.mapNext();
    if (next !== '1') throw new Error(`a first start's map offers level "${next}", not 1`);
    await this.touchObject('MapUI/Map/Trucks/Truck1/Play', press);
    await this.touchButton('BriefingWindow', 'Play', press);
    await this.tapToStart(press);
  }

  // Touches the level's start screen once it shows, and again (as a player would) if a touch left it
  // standing: under load the first one has been seen to go unheard.
  async tapToStart(press) {
    // (The checks run in the page, so they are written out whole.)
    for (let touch = 1; ; touch++) {
      await this.until('the start screen', 'zz_web_object_shown', ['StartScreen'], (shown) => shown === '1', 60);
      await this.touchObject('StartScreen', press);
      try {
        await this.until('the level started', 'zz_web_object_shown', ['StartScreen'], (shown) => shown === '0',
                         5);
        return;
      } catch (error) {
        if (touch === 3) throw error;
      }
    }
  }

  // Plays the level on screen as a player who serves one client, tutorial included, and then stops; the
  // level goes on (to be lost).
  async serveOneThenStop(press) {
    const servedOne = async () =>
      (await this.ask('zz_web_goal')) === '1' && (await this.ask('zz_web_tutorial')) === 'none';
    const played = await this.playLevel(press, { stopWhen: servedOne });
    if (played.window) throw new Error(`the level ended with ${played.window} before the player stopped`);
  }

  untilLost() {
    return this.until('the lose window', 'zz_web_window', [], (window) => window === 'LoseWindow', 120);
  }

  // Hides the page (hidden true: another tab, the phone's home screen) or shows it again, as the browser
  // tells a page.
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // Plays the level on screen to its end: the game's player bot says where it would tap, and press taps
  // there through the browser's input. Returns the window the level ended with and the taps made. With
  // stopWhen (an async check made every frame), the player stops tapping once it holds (window is then
  // null) and the level goes on by itself.
  async playLevel(press, { seconds = 240, stopWhen = null } = {}) {
    await this.page.waitForFunction(() => Module.ccall('zz_web_start_bot', 'number', ['number', 'string'],
                                                       [Module.zzGamePointer, 'perfect']) === 1,
                                    { polling: 'raf', timeout: 60000 });
    const end = Date.now() + seconds * 1000;
    let taps = 0;
    for (;;) {
      // One round trip a frame: the next place to tap, or the window the level ended with.
      const next = await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
        const game = Module.zzGamePointer;
        const window = Module.ccall('zz_web_window', 'string', ['number'], [game]);
        if (window === 'WinWindow' || window === 'LoseWindow') { resolve({ window }); return; }
        const out = Module._malloc(8);
        const found = Module.ccall('zz_web_next_aim', 'number', ['number', 'number'], [game, out]);
        const at = found ? { x: Module.getValue(out, 'float'), y: Module.getValue(out + 4, 'float') } : null;
        Module._free(out);
        resolve({ at });
      })));
      const stopped = !next.window && stopWhen !== null && await stopWhen();
      if (next.window || stopped) {
        await this.page.evaluate(() => Module.ccall('zz_web_stop_bot', null, ['number'], [Module.zzGamePointer]));
        return { window: next.window || null, taps };
      }
      if (next.at) {
        await press(next.at.x, next.at.y);
        taps++;
      }
      if (Date.now() > end) throw new Error(`the level did not end in ${seconds} s (${taps} taps made)`);
    }
  }

  // Touches an object or a window's button once it is on the page.
  async touch(what, press, query, ...args) {
    const handle = await this.page.waitForFunction((name, values) => {
      const out = Module._malloc(8);
      const found = Module.ccall(name, 'number', ['number', ...values.map(() => 'string'), 'number'],
                                 [Module.zzGamePointer, ...values, out]);
      const at = found ? { x: Module.getValue(out, 'float'), y: Module.getValue(out + 4, 'float') } : null;
      Module._free(out);
      return at;
    }, { polling: 'raf', timeout: 60000 }, query, args).catch(() => {
      throw new Error(`${what} is not on the page`);
    });
    const at = await handle.jsonValue();
    await press(at.x, at.y);
  }

  // Presses (a touch or a click) an object of the scene or a button of an open window.
  touchObject(path, press) { return this.touch(`the object ${path}`, press, 'zz_web_object_point', path); }
  touchButton(window, button, press) {
    return this.touch(`${window} ${button}`, press, 'zz_web_button_point', window, button);
  }
}
