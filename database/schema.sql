-- The database that is packaged with the game, and copied to the player's data folder at the first launch.
-- The game itself makes the tables that start empty on every device: UserProfile and DailyRewardDef.

PRAGMA user_version = 1;
-- Set here, so that the first launch need not convert the file.
PRAGMA journal_mode = WAL;

CREATE TABLE FeaturesConfig (
    type integer PRIMARY KEY,
    title varchar,
    status integer DEFAULT 100,
    tag1 varchar DEFAULT '',
    tag2 varchar DEFAULT '',
    tag3 varchar DEFAULT '',
    tag4 varchar DEFAULT '',
    tag5 varchar DEFAULT '',
    dt datetime DEFAULT '0001-01-01 00:00:00',
    isDel integer DEFAULT -100,
    updatedAt varchar DEFAULT '2001-01-01 00:00:00',
    createdAt varchar DEFAULT '2001-01-01 00:00:00',
    ts bigint DEFAULT 0,
    actDt datetime DEFAULT '2001-01-01 00:00:00',
    minVersion integer DEFAULT 0,
    os varchar DEFAULT 'android'
);

CREATE TABLE MilestoneDef (
    blockExp integer PRIMARY KEY,
    offers integer DEFAULT 0,
    availed integer DEFAULT 0,
    reward integer,
    duCost integer,
    offerMsg varchar,
    status integer DEFAULT 100
);

CREATE TABLE AppVersions (
    ver varchar PRIMARY KEY,
    title varchar,
    "desc" varchar,
    url varchar,
    msgText varchar,
    os varchar,
    isFUReq integer
);

CREATE TABLE SqlsDef (
    id varchar PRIMARY KEY,
    title varchar,
    sqlOrder varchar,
    sqlText varchar,
    status integer,
    updatedAt varchar
);

CREATE TABLE UserLevelDef (
    id integer PRIMARY KEY,
    startScore integer,
    endScore integer
);
