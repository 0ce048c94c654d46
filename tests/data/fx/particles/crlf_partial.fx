Dust
- Delay -
active: false
- Duration - 
lowMin: 200.0
lowMax: 200.0
- Count - 
min: 0
max: 5
- Options - 
continuous: false
- Image Path -
dust.png
