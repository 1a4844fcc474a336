-- The remote configuration until the backend sends its own. The types are those of app/features_types.h.
-- A row that would only repeat the game's defaults is left out: an empty tag reads as 0, which switches things off.

-- Videos a day; continuing after a game over; a paying player's seconds between videos; the button on the game
-- screen; the row in the shop.
INSERT INTO FeaturesConfig (type, title, tag1, tag2, tag3, tag4, tag5) VALUES
    (0, 'Rewarded videos', '50', '-100', '600', '100', '100');

-- The three digits after the "+" are replaced by the amount that is really given.
INSERT INTO FeaturesConfig (type, title, tag1) VALUES
    (105, 'Rewards',
     '[{"type":40,"hints":100,"pauses":0,"status":100,"msg":"Thanks for watching!\nYou got +100 diamonds."},' ||
     '{"type":60,"hints":250,"pauses":0,"status":100,"msg":"Thanks for sharing!\nYou got +250 diamonds."}]');

INSERT INTO FeaturesConfig (type, title) VALUES
    (80, 'Praise after merges'),
    (81, 'Diamonds after merges'),
    (1200, 'Daily quests');

-- How often a popup may come back; its title; its message.
INSERT INTO FeaturesConfig (type, title, tag3, tag4, tag5) VALUES
    (40, 'Login popup', '2', 'Keep your progress', 'Log in to keep your best score and diamonds on every device.'),
    (43, 'Share popup', '2', 'Share Zentiq', 'Tell your friends about Zentiq and get free diamonds!'),
    (50, 'Review popup', '2', 'Rate us on the Store?', 'Enjoying Zentiq? Your rating helps other players find it.');

-- Minutes between calls.
INSERT INTO FeaturesConfig (type, title, tag1) VALUES
    (109, 'Maintenance check', '30'),
    (113, 'Configuration fetch', '60'),
    (117, 'Progress check', '30'),
    (201, 'Profile push', '5');

-- Above 0, every game over ends a session.
INSERT INTO FeaturesConfig (type, title, tag1) VALUES
    (600, 'Session reports', '100');

INSERT INTO FeaturesConfig (type, title, tag2) VALUES
    (810, 'Block weights', '100,95,90,85,80,75');
