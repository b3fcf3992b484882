; The hatch patterns of drav.
;
; "*NAME, description" begins a pattern. Each line below it is a family of parallel lines:
;
;   angle, x, y, shift, spacing [, dash, ...]
;
; One line runs through x,y at the angle, in degrees. The next lies `spacing` to its left and is
; moved `shift` along itself. A positive dash is drawn, a negative one is a gap and 0 is a dot.
;
; The file is Latin-1. A character that Latin-1 lacks is written \U+XXXX, with its UTF-16 unit in
; four hexadecimal digits: \U+20AC is the euro sign.

*SOLID,Solid fill

*SLANT,Evenly spaced diagonal lines
45, 0, 0, 0, 2

*TWIN,Diagonal lines in pairs
45, 0, 0, 0, 4
45, 0, 1.2, 0, 4

*TILE,Square tiles
0, 0, 0, 0, 3
90, 0, 0, 0, 3

*BRICK,Bricks in stretcher bond
0, 0, 1, 0, 2
90, 1.25, 1, 2, 2.5, 2, -2

*PLANK,Floor boards with staggered joints
0, 0, 0.75, 0, 1.5
90, 2, 0.75, 1.5, 4, 1.5, -3

*STEPS,Staircase lines
0, 0, 0, 2, 2, 2, -2
90, 2, 0, 2, 2, 2, -2

*SEED,Scattered dots
0, 0, 0, 0.7, 1, 0, -2

*DRAV_ISO_DASH,Dashed lines that follow the pen width
0, 0, 0, 1.5, 2.5, 4, -2
