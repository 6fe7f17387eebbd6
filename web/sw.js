// Brewmire's service worker: the whole build, precached under its build hash, served from
// the cache first, so the game starts and plays with no network at all. A new build (a new
// hash in this file) is fetched whole beside the old one and takes over only once no page
// of the old one is open: the next start uses the new build, never a mix of the two.
'use strict';
const BUILD = '%BUILD%';
const CACHE = 'brewmire-' + BUILD;
const FILES = %FILES%;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('brewmire-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page answers to any query (?seed=7): one cached page serves them all.
    const hit = request.mode === 'navigate'
      ? await cache.match('./')
      : await cache.match(request, { ignoreSearch: true });
    return hit || fetch(request);
  })());
});
