// Linked in ahead of the program (emcc --pre-js). Before main runs, the data folder is
// mounted from IndexedDB and read back, so the program finds the save, the settings and
// the kept replays where a desktop program would (and --replay /data/FILE works).
// After that every file closed from writing, renamed or deleted in the folder is written
// through (the save file is written and renamed); each store is read back from IndexedDB
// and compared with the files, and a store that did not land (no space, private mode,
// storage blocked) is told to the page, which tells the player once.
Module.preRun = [].concat(Module.preRun || [], () => {
  const dir = '/data';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  const inside = (p) => typeof p === 'string' && (p === dir || p.startsWith(dir + '/'));
  // One store after the frame that wrote (a save writes a temporary file, then renames
  // it), never while another sync is in flight, and none for the files the read-back
  // itself writes.
  let queued = false, reading = true;
  const lost = (why) => {
    console.warn('Brewmire: progress cannot be kept: ' + why);
    if (Module.brewmireStorageLost) Module.brewmireStorageLost();
  };
  // Every file of the folder is in the database with its size.
  const verify = () => new Promise((resolve, reject) => {
    const open = indexedDB.open(dir);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = FS.readdir(dir).map((n) => dir + '/' + n).filter((p) => FS.isFile(FS.stat(p).mode));
      let left = files.length;
      if (!left) { db.close(); return resolve(); }
      const sizes = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
      for (const p of files) {
        const get = sizes.get(p);
        get.onerror = () => { db.close(); reject(get.error); };
        get.onsuccess = () => {
          const kept = get.result && get.result.contents;
          if (!kept || kept.length !== FS.stat(p).size) { db.close(); return reject(p + ' is missing or cut short'); }
          if (--left === 0) { db.close(); resolve(); }
        };
      }
    };
  });
  const store = () => {
    if (FS.syncFSRequests > 0) { setTimeout(store, 50); return; }
    queued = false;
    FS.syncfs(false, (err) => {
      if (err) return lost('cannot store ' + dir + ' in IndexedDB: ' + err);
      verify().then(() => console.debug('Brewmire: ' + dir + ' stored in IndexedDB'),
                    (why) => lost(dir + ' did not reach IndexedDB: ' + why));
    });
  };
  // The page is being left: what is queued is stored now, not after a frame that may
  // never come.
  Module.brewmireStoreNow = () => { if (queued) store(); };
  const persist = () => {
    if (!reading && !queued) { queued = true; setTimeout(store, 0); }
  };
  const close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = (stream) => {
    const wrote = inside(stream.path) && (stream.flags & 3) !== 0;
    close(stream);
    if (wrote) persist();
  };
  FS.rename = (from, to) => { rename(from, to); if (inside(to)) persist(); };
  FS.unlink = (path) => { unlink(path); if (inside(path)) persist(); };
  // main waits for the read-back.
  addRunDependency('brewmire-data');
  FS.syncfs(true, (err) => {
    reading = false;
    if (err) lost('cannot read ' + dir + ' from IndexedDB: ' + err);
    removeRunDependency('brewmire-data');
  });
});
