-- One milestone for every block from 512 to infinity. A double-up costs about two hammers at that block: 200 at
-- first, then 20 more with every step, up to twice the hammer's highest price.
WITH RECURSIVE
    exponent (e) AS (SELECT 9 UNION ALL SELECT e + 1 FROM exponent WHERE e < 608),
    praise (turn, text) AS (VALUES
        (0, 'Amazing!'), (1, 'Well done!'), (2, 'Great job!'), (3, 'Excellent!'),
        (4, 'Brilliant!'), (5, 'Fantastic!'), (6, 'Outstanding!'), (7, 'Incredible!'))
INSERT INTO MilestoneDef (blockExp, reward, duCost, offerMsg)
SELECT e,
       max(30, e + 20),
       min(10000, 200 + 20 * max(0, e - 10)),
       iif(e = 608, 'You reached infinity!', text)
FROM exponent JOIN praise ON turn = e % 8;
